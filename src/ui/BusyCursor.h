#pragma once

#include <QCursor>
#include <QGuiApplication>

// The busy pointer over the program's windows while work that may take more
// than a moment runs (reading or writing a project, rendering, printing,
// building a calendar); it goes when the work ends, however it ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
