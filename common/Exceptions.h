#pragma once
// The exception family. Every exception carries its message as single-byte text; the
// application's handler shows Message() and the program goes on.

#include <exception>
#include <string>
#include <string_view>

class Exception : public std::exception {
public:
    explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// Root of the component suite's exceptions.
class EZYLError : public Exception {
public:
    using Exception::Exception;
    // "Component \"Name\"" followed by Text, which starts with ": ".
    static std::string ComponentMessage(std::string_view Name, std::string_view Text);
};

#define MONDEL_DECLARE_EXCEPTION(Name, Base)                                                       \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
    }

MONDEL_DECLARE_EXCEPTION(EZYLVectorError, EZYLError);
MONDEL_DECLARE_EXCEPTION(EZYLMatrixError, EZYLError);
MONDEL_DECLARE_EXCEPTION(EZYLMath2Error, EZYLError);
MONDEL_DECLARE_EXCEPTION(EZYLRot3DError, EZYLError);
MONDEL_DECLARE_EXCEPTION(EZYLURLLabError, EZYLError);
MONDEL_DECLARE_EXCEPTION(EZYLNumIO2Error, EZYLError);

// Raised by the host link.
MONDEL_DECLARE_EXCEPTION(EPraxo, Exception);

// Raised by checked integer arithmetic instead of wrapping around.
class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Integer overflow") {}
};

// Raised by checked integer division by zero.
class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

#undef MONDEL_DECLARE_EXCEPTION
