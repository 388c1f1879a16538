// Printf-style formatting of text-table entries with numbers, safe against the data's own specifiers.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// Formats a text-table format with integer values: %d, %i, %u, %x, %X (flags, width, precision and
// length letters accepted) take the values in order; "%%" is a percent sign. A specifier that takes no
// integer (%s, %f, ...) or finds no value left is written as it stands, so data never reads arguments
// it was not given.
std::string FormatTextNumbers(const char* format, const int64_t* values, int count);
inline std::string FormatTextNumber(const char* format, int64_t value) { return FormatTextNumbers(format, &value, 1); }
// The same with one real value for the first %f, %e or %g.
std::string FormatTextReal(const char* format, double value);
// A text-table format with a name for its first %s (a '%' in the name stays a '%'); every other
// specifier is written as it stands.
std::string FormatTextName(const char* format, const char* name);
// The same with several names for the format's first %s specifiers, in order.
std::string FormatTextNames(const char* format, std::initializer_list<const char*> names);
// The same with a name for the format's first %s (a '%' in the name stays a '%') and the number for
// its integer specifiers.
std::string FormatTextNameNumber(const char* format, const char* name, int64_t number);
// The same with several numbers for its integer specifiers, in order.
std::string FormatTextNameNumbers(const char* format, const char* name, const int64_t* values, int count);
