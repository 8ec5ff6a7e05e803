#pragma once
// The settings file with the semantics of the Windows profile functions: sections and keys match
// without regard to case, values are replaced in place, new sections and keys are appended in the
// order of first writing, text values are read up to 2047 characters.

#include <memory>
#include <optional>
#include <string>

namespace kelvo {

class ProfileFile {
 public:
  virtual ~ProfileFile() = default;
  // No value when the section or key is missing.
  virtual std::optional<std::u16string> ReadString(const std::u16string& section,
                                                   const std::u16string& key) = 0;
  // Writes through to the file at once; throws FileError when the file cannot be written.
  virtual void WriteString(const std::u16string& section, const std::u16string& key,
                           const std::u16string& value) = 0;
  virtual const std::u16string& Path() const = 0;
  // Writes what a file that defers its writes still holds; throws FileError as WriteString does.
  virtual void Flush() {}
};

// The settings file as this system's backend keeps it: through the profile functions on Windows,
// as Kelvo's INI file with their semantics elsewhere and for the files they would misread there
// (UTF-8, bytes that the ANSI code page has no character for).
std::unique_ptr<ProfileFile> OpenProfileFile(std::u16string path);
// The same for a copy that nothing else reads until Flush: Kelvo's INI file keeps its writes until
// then (the profile functions write at once as ever).
std::unique_ptr<ProfileFile> OpenProfileFileCopy(std::u16string path);

}  // namespace kelvo
