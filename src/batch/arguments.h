#pragma once
// The command line of one kelvo-batch command: its options, in "--name value", "--name=value" or
// "-o value" form and in any place, and its positional arguments in order. An argument that
// begins with "-" and a digit is positional ("-5" is a plot range and a number alike), and "--"
// makes every argument after it positional.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

struct OptionDef {
  std::u16string_view name;       // "--settings"
  std::u16string_view shortName;  // "-o", or empty
  bool takesValue = false;
  bool repeatable = false;  // otherwise a second one is an error
};

class ParsedArguments {
 public:
  std::vector<std::u16string> positionals;
  bool help = false;  // "--help" or "-h" anywhere before "--"; then nothing else is parsed

  bool Has(std::u16string_view name) const;
  // The value of an option that takes one; none when it was not given.
  std::optional<std::u16string> Value(std::u16string_view name) const;
  // Every value of a repeatable option, in order.
  std::vector<std::u16string> Values(std::u16string_view name) const;

  struct Given {
    std::u16string name;  // the long name
    std::u16string value;
  };
  std::vector<Given> given;
};

// Throws UsageError naming the argument: an unknown option, a missing value, a value given to an
// option that takes none, an option given twice.
ParsedArguments ParseArguments(std::span<const std::u16string> args, std::span<const OptionDef> defs);

}  // namespace kelvo
