#pragma once

#include <stdexcept>
#include <string>

namespace Base {

/// The base of every error that Tidewake raises.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// Something absent or destroyed was used.
class NullError : public Error {
public:
    using Error::Error;
};

/// An index, a key or a number outside what is there.
class RangeError : public Error {
public:
    using Error::Error;
};

/// A value of another type than the one asked for.
class CastError : public Error {
public:
    using Error::Error;
};

/// Text or bytes that do not follow their format.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A call that the object's present state does not allow.
class StateError : public Error {
public:
    using Error::Error;
};

/// A file or a connection failed.
class IoError : public Error {
public:
    using Error::Error;
};

/// The element at an index that came from data or a script. Throws RangeError when there is none.
template <class Sequence>
decltype(auto) At(Sequence& sequence, long long index) {
    if (index < 0 || index >= static_cast<long long>(std::size(sequence)))
        throw RangeError("index " + std::to_string(index) + " is out of range");
    return sequence[index];
}

} // namespace Base
