#pragma once
// The locale people's numbers and dates follow. A process with no regional
// setting (LANG and LC_ALL unset, C or POSIX, as under cron) would print
// 1,550 and 1,140,682.70, which a Brazilian reads as one and a half: there
// the module's home, Brazilian Portuguese, stands in. A regional setting
// that is set is followed.

namespace korva {

// Makes Brazilian Portuguese the default locale when the default is C.
void useHomeLocaleWithoutRegionalSetting();

} // namespace korva
