#pragma once

// A case of a table test as a failure message shows it: its fields in
// order, in braces ({"name", 3, true}); texts in quotes with line breaks and
// control bytes escaped, a text that is not UTF-8 read as Windows-1251 (the
// core's own texts). Nested plain structs, vectors, pairs and optionals are
// shown the same way (a struct of more than 16 fields as {...}); anything
// else as GoogleTest prints it.
//
//     for (const Case &c : cases) {
//         SCOPED_TRACE(support::CaseText(c));
//
// A parameterised test's case prints by its short ASCII name alone, since
// GoogleTest puts what PrintTo prints into the list of tests (cut at 250
// bytes); the whole case goes into the trace of a failure:
//
//     void PrintTo(const WrapCase &c, std::ostream *os) { *os << c.name; }
//     TEST_P(WrapTextByWidthTest, LaysTheTextIntoLines) {
//         SCOPED_TRACE(support::CaseText(GetParam()));

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/text/cp1251.h"
#include "core/text/utf8.h"

namespace support {

namespace case_text {

// Converts to any field's type, to count a plain struct's fields.
struct AnyField {
    template <class T>
    operator T() const;
};

template <class T, class... Fields>
constexpr std::size_t FieldCount() {
    if constexpr (requires { T{std::declval<Fields>()..., AnyField{}}; })
        return FieldCount<T, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

inline void Quoted(std::ostream &os, std::string_view bytes) {
    const std::string utf8 =
        text::ValidUtf8(bytes) == bytes ? std::string(bytes) : text::Cp1251ToUtf8(bytes);
    static const char kHex[] = "0123456789ABCDEF";
    os << '"';
    for (const char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\r')
            os << "\\r";
        else if (ch == '\n')
            os << "\\n";
        else if (ch == '\t')
            os << "\\t";
        else if (ch == '"' || ch == '\\')
            os << '\\' << ch;
        else if (byte < 0x20 || byte == 0x7F)
            os << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
        else
            os << ch;
    }
    os << '"';
}

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

template <class T>
void Value(std::ostream &os, const T &value);

template <class... T>
void Fields(std::ostream &os, const T &...fields) {
    os << '{';
    const char *separator = "";
    ((os << separator, Value(os, fields), separator = ", "), ...);
    os << '}';
}

template <class T>
void Struct(std::ostream &os, const T &value) {
    constexpr std::size_t n = FieldCount<T>();
    if constexpr (n == 0) {
        os << "{}";
    } else if constexpr (n == 1) {
        const auto &[f0] = value;
        Fields(os, f0);
    } else if constexpr (n == 2) {
        const auto &[f0, f1] = value;
        Fields(os, f0, f1);
    } else if constexpr (n == 3) {
        const auto &[f0, f1, f2] = value;
        Fields(os, f0, f1, f2);
    } else if constexpr (n == 4) {
        const auto &[f0, f1, f2, f3] = value;
        Fields(os, f0, f1, f2, f3);
    } else if constexpr (n == 5) {
        const auto &[f0, f1, f2, f3, f4] = value;
        Fields(os, f0, f1, f2, f3, f4);
    } else if constexpr (n == 6) {
        const auto &[f0, f1, f2, f3, f4, f5] = value;
        Fields(os, f0, f1, f2, f3, f4, f5);
    } else if constexpr (n == 7) {
        const auto &[f0, f1, f2, f3, f4, f5, f6] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6);
    } else if constexpr (n == 8) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7);
    } else if constexpr (n == 9) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8);
    } else if constexpr (n == 10) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8, f9] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9);
    } else if constexpr (n == 11) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10);
    } else if constexpr (n == 12) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11);
    } else if constexpr (n == 13) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12);
    } else if constexpr (n == 14) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13);
    } else if constexpr (n == 15) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14);
    } else if constexpr (n == 16) {
        const auto &[f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15] = value;
        Fields(os, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15);
    } else {
        os << "{...}";  // too many fields to read: a whole permit
    }
}

template <class T>
void Value(std::ostream &os, const T &value) {
    if constexpr (std::is_convertible_v<const T &, std::string_view>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) {
                os << "nullptr";
                return;
            }
        }
        Quoted(os, std::string_view(value));
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        Quoted(os, text::Utf16ToUtf8(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        os << (value ? "true" : "false");
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        if (value)
            Value(os, *value);
        else
            os << "none";
    } else if constexpr (requires {
                             value.first;
                             value.second;
                         }) {
        Fields(os, value.first, value.second);
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                             value.size();
                         }) {
        os << '[';
        const char *separator = "";
        for (const auto &item : value) {
            os << separator;
            Value(os, item);
            separator = ", ";
        }
        os << ']';
    } else if constexpr (std::is_function_v<std::remove_pointer_t<T>> || IsStdFunction<T>::value) {
        os << (value ? "<function>" : "nullptr");
    } else if constexpr (std::is_aggregate_v<T> && std::is_class_v<T>) {
        Struct(os, value);
    } else {
        os << testing::PrintToString(value);
    }
}

}  // namespace case_text

template <class Case>
std::string CaseText(const Case &c) {
    std::ostringstream os;
    case_text::Value(os, c);
    return os.str();
}

}  // namespace support
