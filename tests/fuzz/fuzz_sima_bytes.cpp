// A SIMA file read from its bytes, where the records are counted on the bytes before the text is
// decoded: the point list and the lots are those its decoded text gives (its byte-order mark, else
// UTF-8 when the bytes are UTF-8 beyond ASCII, else the code page).

#include "base/errors.h"
#include "fuzz_support.h"
#include "sima/sima_reader.h"
#include "sima/text_bytes_look.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const SimaReadOptions options{(data[0] & 1) != 0, (data[0] & 2) != 0};
  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);

  const std::u16string text =
      LookAtTextBytes(bytes).utf8WithoutMark() ? FromUtf8(bytes) : DecodeTextFile(bytes);
  GridTable fromBytes(2, 5), fromText(2, 5);
  SimaLots lots;
  int count = 0;
  try {
    count = LoadSimaPointListBytes(bytes, fromBytes, options, nullptr, &lots);
  } catch (const ConversionError&) {
    // A coordinate beyond a double: the text refuses it too.
    bool refused = false;
    try {
      LoadSimaPointList(text, fromText, options);
    } catch (const ConversionError&) {
      refused = true;
    }
    fuzz::Expect(refused, "the bytes refuse what their text refuses");
    return 0;
  }
  fuzz::Expect(lots == ReadSimaLots(text), "the bytes give the lots of their text");
  fuzz::Expect(LoadSimaPointList(text, fromText, options) == count,
               "the bytes count the records of their text");
  fuzz::Expect(fromBytes.RowCount() == fromText.RowCount(), "the bytes give the rows of their text");
  for (int r = 0; r < fromBytes.RowCount(); ++r)
    fuzz::Expect(fromBytes.RowTexts(r) == fromText.RowTexts(r), "the bytes give the rows of their text");
  return 0;
}
