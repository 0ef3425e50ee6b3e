#pragma once

#include "persist/commands/PersistHost.h"

#include <memory>

class App;

// The persistence controllers' host: the program's main window and the
// routines of the other subsystems.
std::unique_ptr<PersistHost> makePersistHost(App& app);
