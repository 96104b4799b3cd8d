#pragma once
// How the statement's numbers become the texts that forms and pages show, and back.
#include <cstddef>
#include <cstdint>
#include <string>

// Whole dollars with a separator between every three digits ("1,234,567,890"),
// negatives in parentheses, "" for 0.
std::string FormatDollars(std::int32_t v);
// Dollars and cents grouped as dollars are, rounded half up on the magnitude;
// "" only for exactly 0.
std::string FormatCents(double x);
// The digits before the first '.', everything else skipped; saturates at INT32_MAX.
std::int32_t ParseDollars(const std::string& text);
// The digits and points of the text, up to a second point, rounded to cents.
double ParseCents(const std::string& text);
// Normalises the 13-byte phone field in place.
void FormatPhoneNumber(char (&phone)[13]);
// Normalises the 12-byte social-security field in place.
void FormatSocialSecurity(char (&ssn)[12]);
// Today as "%m/%d/%Y" from the local clock; "" when the clock cannot be read.
std::string FormatToday();
