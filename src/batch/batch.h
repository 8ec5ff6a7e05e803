#pragma once
// kelvo-batch: the jobs of Kelvo's window on files, without a window and without a CAD, for
// scripts and for many files at once. The program is this one function, so that tests run it in
// the same process as the operations of the window they compare it with.

#include <ostream>
#include <string>
#include <vector>

namespace kelvo {

// The exit statuses.
inline constexpr int kBatchOk = 0;
inline constexpr int kBatchError = 1;    // a bad option or number, a file that cannot be read or written
inline constexpr int kBatchRefused = 2;  // the SIMA/W tab would refuse to save; its messages went to err
inline constexpr int kBatchNothing = 3;  // a plot or table would insert nothing

enum class BatchLanguage;

// args: the command line without the program name, e.g. {u"plot", u"points.txt", u"-o", u"p.dxf"}.
// Results go to `out` and messages to `err` in `language`, both in UTF-8. Never throws.
int RunBatch(const std::vector<std::u16string>& args, std::ostream& out, std::ostream& err);
int RunBatch(const std::vector<std::u16string>& args, std::ostream& out, std::ostream& err,
             BatchLanguage language);

}  // namespace kelvo
