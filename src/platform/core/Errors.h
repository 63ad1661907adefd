#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Platform {

/// The base of every failure that the client raises itself.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The operation is not allowed in the object's present state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

/// The caller passed a value that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

class ArgumentNullError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// Something absent or already destroyed was used.
class NullReferenceError : public Error {
public:
    using Error::Error;
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

class NotImplementedError : public Error {
public:
    using Error::Error;
};

/// A text does not have the form that was asked for.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A file or device could not be read or written.
class IoError : public Error {
public:
    using Error::Error;
};

/// Unwinds a cancelled task. It is no `std::exception`, so that handlers of failures let it pass.
struct TaskCanceled {};

/// The message of whatever was thrown.
std::string MessageOf(const std::exception_ptr& failure);

} // namespace Platform
