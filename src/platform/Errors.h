#pragma once

#include <QString>

#include <stdexcept>

// The program's exceptions. Routines that catch a failure locally show their message and go on;
// what reaches the application-wide handler is judged there by its class and message.
class VamError : public std::runtime_error {
public:
    explicit VamError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

// A number outside the range of its type (32-bit integers, index ranges).
class RangeError : public VamError {
public:
    using VamError::VamError;
};

// A text that is not the number or value it should be.
class ConvertError : public VamError {
public:
    using VamError::VamError;
};

// A dataset or datapacket failure: a missing field, a refused insert, a damaged file.
class DatabaseError : public VamError {
public:
    using VamError::VamError;
};

// A file that cannot be opened, read or written.
class FileError : public VamError {
public:
    using VamError::VamError;
};

// A stream of the program's own encoding that ends early or holds a value not allowed where it
// stands, or a value that cannot be written.
class StreamError : public VamError {
public:
    using VamError::VamError;
};

// A routine of the program that this build does not carry yet: the command that needs it stops and
// says so, instead of passing for done.
class NotBuiltError : public VamError {
public:
    using VamError::VamError;
};
