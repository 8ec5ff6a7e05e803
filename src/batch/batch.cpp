/*
 * Takes one command line from its first word to an exit status. The word is looked up in a fixed
 * table that gives the options the command accepts and the function to call; the arguments after
 * it are parsed against those options and handed on with the streams and the language. Errors
 * thrown on the way become one line on the error stream and a status. The output is flushed last,
 * since a failed write changes the status too.
 */
#include "batch/batch.h"

#include <exception>
#include <new>
#include <span>

#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "batch/help_texts.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

constexpr OptionDef Flag(std::u16string_view name) {
  return {name, {}, false, false};
}
constexpr OptionDef Valued(std::u16string_view name) {
  return {name, {}, true, false};
}
constexpr OptionDef kOutput{u"--output", u"-o", true, false};
constexpr OptionDef kSettings = Valued(u"--settings");
// Repeatable, so that one command line can change several settings; CommandSettings collects them
// with Values.
constexpr OptionDef kSet{u"--set", {}, true, true};
constexpr OptionDef kStrictNumbers = Flag(u"--strict-numbers");
constexpr OptionDef kSeparator = Valued(u"--separator");
constexpr OptionDef kHeader = Valued(u"--header");

struct CommandEntry {
  std::u16string_view name;
  std::vector<OptionDef> options;
  BatchCommandRun run;
};

const std::vector<CommandEntry>& Commands() {
  // Built on first use and kept until the program ends, so the pointers FindCommand returns stay
  // valid. An option missing from a command's list is refused by ParseArguments before the command
  // runs.
  static const std::vector<CommandEntry> commands = {
      {u"plot",
       {kOutput, Flag(u"--z0"), Valued(u"--range"), Valued(u"--dimscale"), kStrictNumbers, kSeparator,
        kHeader, kSettings, kSet},
       RunPlot},
      {u"table",
       {kOutput, Flag(u"--yx"), Valued(u"--dimscale"), kStrictNumbers, kSeparator, kHeader, kSettings, kSet},
       RunTable},
      {u"sima-read",
       {kOutput, Flag(u"--records"), Flag(u"--lots"), kStrictNumbers, kSettings, kSet},
       RunSimaRead},
      {u"sima-write",
       {kOutput, Valued(u"--head"), kStrictNumbers, kSeparator, kHeader, kSettings, kSet},
       RunSimaWrite},
      {u"sort-name", {kOutput, kSeparator, kHeader, kSettings, kSet}, RunSortName},
      {u"sort-number", {kOutput, kSeparator, kHeader, kSettings, kSet}, RunSortNumber},
      {u"tidy", {kOutput, kSeparator, kHeader, kSettings, kSet}, RunTidy},
      {u"range", {}, RunRange},
      {u"area",
       {kOutput, Valued(u"--category"), Valued(u"--range"), Valued(u"--dimscale"), Flag(u"--lots"),
        Valued(u"--lot"), kSeparator, kHeader, kSettings, kSet},
       RunArea},
      {u"harvest",
       {kOutput, {u"--layer", {}, true, true}, Valued(u"--window"), kSettings, kSet},
       RunHarvestDrawing},
      {u"geo",
       {kOutput, Valued(u"--zone"), Valued(u"--north"), Valued(u"--to"), Valued(u"--from"), Valued(u"--kml"),
        Valued(u"--geojson"), Valued(u"--range"), Valued(u"--category"), kSettings, kSet},
       RunGeo},
  };
  return commands;
}

const CommandEntry* FindCommand(std::u16string_view name) {
  for (const CommandEntry& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

// One line, whatever the message holds.
void Fail(std::ostream& err, std::u16string_view where, std::u16string_view message) {
  std::u16string line = u"kelvo-batch" + std::u16string(where) + u": " + std::u16string(message);
  for (char16_t& c : line)
    if (c == u'\r' || c == u'\n') c = u' ';
  Print(err, line + u"\n");
}

// Parses, runs and turns what is thrown into a status. The handler for std::exception stands last
// because it would also catch bad_alloc, and the first one that matches is taken.
int RunCommand(const CommandEntry& command, std::span<const std::u16string> rest, BatchStreams& io) {
  const std::u16string where = u" " + std::u16string(command.name);
  try {
    const ParsedArguments args = ParseArguments(rest, command.options);
    if (args.help) {
      // The result is dereferenced without a test, so each name in Commands needs a help text in
      // CommandHelp.
      Print(io.out, *CommandHelp(command.name));
      return kBatchOk;
    }
    return command.run(args, io);
  } catch (const UsageError& e) {
    // A wrong command line gets its message wrapped in one that also carries the command's name,
    // to lead to its help.
    Fail(io.err, where,
         Say(io.language, {u"see-help", {Say(io.language, e.text()), std::u16string(command.name)}}));
    return e.status();
  } catch (const BatchError& e) {
    Fail(io.err, where, Say(io.language, e.text()));
    return e.status();
  } catch (const KelvoError& e) {
    // The core's errors carry their English words beside their Japanese ones.
    Fail(io.err, where, io.language == BatchLanguage::English ? e.english() : e.message());
  } catch (const std::bad_alloc&) {
    Fail(io.err, where, Say(io.language, {u"out-of-memory", {}}));
  } catch (const std::exception& e) {
    Fail(io.err, where, FromUtf8(e.what()));
  }
  // Errors that bring no status of their own end here.
  return kBatchError;
}

}  // namespace

int RunBatch(const std::vector<std::u16string>& args, std::ostream& out, std::ostream& err) {
  return RunBatch(args, out, err, BatchLanguage::English);
}

int RunBatch(const std::vector<std::u16string>& args, std::ostream& out, std::ostream& err,
             BatchLanguage language) {
  BatchStreams io{out, err, language};
  if (args.empty()) {
    Fail(err, {}, Say(language, {u"no-command", {}}));
    return kBatchError;
  }
  const std::u16string& name = args.front();
  if (name == u"--help" || name == u"-h" || name == u"help") {
    // "help area" prints that command's help; an unknown name, or none, falls back to the general
    // help, still with status 0.
    const std::optional<std::u16string_view> help = args.size() > 1 ? CommandHelp(args[1]) : std::nullopt;
    Print(out, help.value_or(BatchHelp()));
    return kBatchOk;
  }
  const CommandEntry* command = FindCommand(name);
  if (!command) {
    Fail(err, {}, Say(language, {u"unknown-command", {name}}));
    return kBatchError;
  }
  // subspan(1) drops the command's name; when nothing follows it, the span is empty.
  const int status = RunCommand(*command, std::span(args).subspan(1), io);
  // A stream keeps its failed state, so this one test also catches a write that failed earlier in
  // the command. It overrides the command's status: a plot that returned 0 while its output could
  // not be written ends with 1.
  if (!out.flush()) {
    Fail(err, {}, Say(language, {u"cannot-write-output", {}}));
    return kBatchError;
  }
  return status;
}

}  // namespace kelvo
