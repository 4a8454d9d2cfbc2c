#pragma once

#include <QString>

#include <exception>
#include <functional>

// Where failures that no routine caught end up: the application-wide handler of the main window.
// A view runs every user gesture through Guarded, so that a failure inside the program's handlers
// reaches that handler instead of unwinding through the window system.
namespace exceptionsink {

// The handler receives the failure's message and its class name ("RangeError", "DatabaseError",
// ...); without a handler, failures are dropped.
using Handler = std::function<void(const QString& message, const QString& className)>;
void SetHandler(Handler handler);

// The message and class name of the exception in flight (call inside a catch block).
void Describe(std::exception_ptr error, QString& message, QString& className);

// Runs the work; a failure goes to the handler. Returns false when the work failed.
bool Guarded(const std::function<void()>& work);

} // namespace exceptionsink
