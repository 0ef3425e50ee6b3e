#pragma once

#include "App.h"

#include <QObject>

// Connects a widget's signal to work on the program, run as an event handler
// (App::handle): a ProgramError ends it with a message. The widget itself
// knows nothing of the program; this is the window's side of the wire.
template <typename Sender, typename Signal, typename Work>
void connectHandler(App& app, Sender* sender, Signal signal, Work work) {
    QObject::connect(sender, signal, sender,
                     [&app, work](auto... args) { app.handle([&] { work(args...); }); });
}
