#pragma once
// The stand-in CAD's drawing saved as a DXF R12 file, as its File menu saves it.

#include <string>

#include "cadmodel/drawing.h"

namespace kelvo::standin {

// Replaces the file only once every byte is written: a failure throws FileError with the system's
// reason and leaves an existing file as it was.
void SaveDxfR12(const cadmodel::Drawing& drawing, const std::u16string& path);

}  // namespace kelvo::standin
