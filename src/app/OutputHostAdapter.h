#pragma once

#include "output/commands/OutputHost.h"

#include <memory>

class App;

// The sheet and output controllers' host: the program's two windows and the
// routines of the other subsystems.
std::unique_ptr<OutputHost> makeOutputHost(App& app);
