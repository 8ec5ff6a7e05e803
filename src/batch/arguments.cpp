/*
 * Sorts the arguments after a command's name into options and positionals, checked against that
 * command's own OptionDef table. One pass looks for a help request; a second reads from left to
 * right and stores each option under its long name, the one that Has, Value and Values compare
 * with.
 */
#include "batch/arguments.h"

#include <algorithm>

#include "batch/batch_error.h"

namespace kelvo {
namespace {

bool IsAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "-o" and "--name", but not "-", "-5" or "-3,7-": those are values.
bool LooksLikeOption(std::u16string_view arg) {
  if (arg.size() < 2 || arg[0] != u'-') return false;
  // A lone "--" has no third character and so is no option; ParseArguments handles it before
  // asking here.
  if (arg[1] == u'-') return arg.size() > 2 && IsAsciiLetter(arg[2]);
  return IsAsciiLetter(arg[1]);
}

const OptionDef* FindDef(std::u16string_view name, std::span<const OptionDef> defs) {
  for (const OptionDef& def : defs)
    if (def.name == name || (!def.shortName.empty() && def.shortName == name)) return &def;
  return nullptr;
}

}  // namespace

bool ParsedArguments::Has(std::u16string_view name) const {
  return std::any_of(given.begin(), given.end(), [&](const Given& g) { return g.name == name; });
}

std::optional<std::u16string> ParsedArguments::Value(std::u16string_view name) const {
  // Searched from the back, so the last one given wins for a repeatable option.
  for (auto it = given.rbegin(); it != given.rend(); ++it)
    if (it->name == name) return it->value;
  return std::nullopt;
}

std::vector<std::u16string> ParsedArguments::Values(std::u16string_view name) const {
  std::vector<std::u16string> values;
  for (const Given& g : given)
    if (g.name == name) values.push_back(g.value);
  return values;
}

ParsedArguments ParseArguments(std::span<const std::u16string> args, std::span<const OptionDef> defs) {
  ParsedArguments parsed;
  // Asking for help is never an error, whatever else the line holds.
  for (const std::u16string& arg : args) {
    if (arg == u"--") break;
    if (arg == u"--help" || arg == u"-h") {
      parsed.help = true;
      return parsed;
    }
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::u16string& arg = args[i];
    if (arg == u"--") {
      parsed.positionals.insert(parsed.positionals.end(), args.begin() + static_cast<ptrdiff_t>(i) + 1,
                                args.end());
      break;
    }
    if (!LooksLikeOption(arg)) {
      parsed.positionals.push_back(arg);
      continue;
    }
    // Only the first "=" splits, and only after "--": "--set=A.B=1" gives the name "--set" and the
    // value "A.B=1", while "-o=x" stays whole and is an unknown option. Without "=", npos makes
    // substr take the whole argument.
    const size_t equals = arg.starts_with(u"--") ? arg.find(u'=') : std::u16string::npos;
    const std::u16string name = arg.substr(0, equals);
    const OptionDef* def = FindDef(name, defs);
    if (!def) throw UsageError({u"unknown-option", {name}});
    ParsedArguments::Given given{std::u16string(def->name), {}};
    if (def->takesValue) {
      if (equals != std::u16string::npos) {
        given.value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is the value whatever it looks like, so "-o -" and "--range -5" work;
        // ++i keeps the loop from reading it again.
        given.value = args[++i];
      } else {
        throw UsageError({u"option-needs-value", {name}});
      }
    } else if (equals != std::u16string::npos) {
      throw UsageError({u"option-takes-no-value", {name}});
    }
    // The long name is compared, so "-o a --output b" counts as given twice.
    if (!def->repeatable && parsed.Has(def->name))
      throw UsageError({u"option-twice", {std::u16string(def->name)}});
    parsed.given.push_back(std::move(given));
  }
  return parsed;
}

}  // namespace kelvo
