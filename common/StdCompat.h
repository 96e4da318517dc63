#pragma once
// What older C++ libraries lack and the program uses: floating-point to_chars/from_chars and
// make_unique_for_overwrite (the libc++ of Debian's emscripten has neither). Include it instead
// of <charconv> or <memory> where those are called. Where the library has them, its own are
// used and this adds nothing; elsewhere the std names below forward to the fallbacks in
// namespace stdcompat, which are built everywhere so a native test can hold them against the
// library's.
//
// The fallbacks write the bytes libstdc++ writes for the forms the number model uses: scientific
// with a precision, fixed with a precision and the shortest scientific text that reads back as
// the value; reading takes the general format with libstdc++'s errors (out of range only when
// the text overflows or a nonzero text underflows to zero, the value untouched on every error).
// They go through the C library's printf and strtod, so they need a C library that rounds
// exactly and writes '.' for the decimal point, as musl (emscripten's) always does.

#include <charconv>
#include <cstddef>
#include <memory>
#include <system_error>
#include <type_traits>

namespace stdcompat {

// Format scientific or fixed; any other gives std::errc::not_supported.
std::to_chars_result ToChars(char* First, char* Last, double Value, std::chars_format Format,
                             int Precision);
// Format scientific only; any other gives std::errc::not_supported.
std::to_chars_result ToChars(char* First, char* Last, double Value, std::chars_format Format);
std::from_chars_result FromChars(const char* First, const char* Last, double& Value);

} // namespace stdcompat

#ifndef __cpp_lib_to_chars
namespace std {
inline to_chars_result to_chars(char* First, char* Last, double Value, chars_format Format,
                                int Precision)
{
    return stdcompat::ToChars(First, Last, Value, Format, Precision);
}
inline to_chars_result to_chars(char* First, char* Last, double Value, chars_format Format)
{
    return stdcompat::ToChars(First, Last, Value, Format);
}
inline from_chars_result from_chars(const char* First, const char* Last, double& Value)
{
    return stdcompat::FromChars(First, Last, Value);
}
} // namespace std
#endif

#ifndef __cpp_lib_smart_ptr_for_overwrite
namespace std {
template <class T>
    requires is_unbounded_array_v<T>
unique_ptr<T> make_unique_for_overwrite(size_t Size)
{
    return unique_ptr<T>(new remove_extent_t<T>[Size]);
}
} // namespace std
#endif
