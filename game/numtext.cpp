// TEMPORARY placeholder so the rest links; the exact conversions replace it.
#include "numtext.h"
#include <cstdio>
namespace corvale {
static std::string g_sep = ".";
std::string FloatToStr(double v) { char b[64]; std::snprintf(b, sizeof b, "%.15g", v); return b; }
std::string IntToStr(std::int32_t v) { return std::to_string(v); }
std::int32_t StrToInt(const std::string& t) { try { return std::stoi(t); } catch (...) { throw ConvertError("'" + t + "' is not a valid integer value"); } }
void SetDecimalSeparator(const std::string& s) { g_sep = s; }
const std::string& DecimalSeparator() { return g_sep; }
}
