// Case-insensitive comparison for builds without Windows: the C locale,
// where only the ASCII letters have a case.
#include "framework/strings.h"

#include "framework/sysutils.h"

bool SameTextLocale(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && LowerCase(a) == LowerCase(b);
}
