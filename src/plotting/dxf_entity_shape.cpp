#include "plotting/dxf_entity_shape.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kelvo {
namespace {

class ShapeRecorder : public DxfTagSink {
 public:
  ShapeRecorder(std::initializer_list<std::u16string_view> holes, std::string& fixed,
                std::vector<uint32_t>& holeAt, std::vector<uint32_t>& holeOrder)
      : holes_(holes), fixed_(fixed), holeAt_(holeAt), holeOrder_(holeOrder) {}

  void Group(int code, std::u16string_view value) override {
    for (size_t h = 0; h < holes_.size(); ++h) {
      if (value.data() != holes_[h].data() || value.size() != holes_[h].size()) continue;
      // The code line as the stream writes it: the group with an empty value, less its last line end.
      stream_.Group(code, u"");
      TakeStream(2);
      holeAt_.push_back(static_cast<uint32_t>(fixed_.size()));
      holeOrder_.push_back(static_cast<uint32_t>(h));
      fixed_ += "\r\n";
      return;
    }
    stream_.Group(code, value);
    TakeStream(0);
  }

 private:
  void TakeStream(size_t less) {
    const std::string& bytes = stream_.bytes();
    fixed_.append(bytes, 0, bytes.size() - less);
    stream_.TakeBytes();
  }

  std::vector<std::u16string_view> holes_;
  std::string& fixed_;
  std::vector<uint32_t>& holeAt_;
  std::vector<uint32_t>& holeOrder_;
  DxfByteStream stream_;
};

}  // namespace

DxfEntityShape::DxfEntityShape(const std::function<void(DxfTagSink&)>& add,
                               std::initializer_list<std::u16string_view> holes) {
  std::vector<uint32_t> holeAt, holeOrder;
  ShapeRecorder recorder(holes, fixed_, holeAt, holeOrder);
  add(recorder);
  for (size_t h = 0; h < holes.size(); ++h) {
    if (std::find(holeOrder.begin(), holeOrder.end(), h) == holeOrder.end())
      throw std::logic_error("an entity appender copied a value instead of writing it");
  }
  for (size_t k = 0; k < holeAt.size(); ++k) pieces_.push_back({holeAt[k], holeOrder[k]});
}

char* DxfEntityShape::Write(char* out, const std::string_view* values) const {
  const char* fixed = fixed_.data();
  uint32_t from = 0;
  for (const Piece& piece : pieces_) {
    std::memcpy(out, fixed + from, piece.fixedEnd - from);
    out += piece.fixedEnd - from;
    from = piece.fixedEnd;
    const std::string_view value = values[piece.hole];
    if (!value.empty()) std::memcpy(out, value.data(), value.size());
    out += value.size();
  }
  std::memcpy(out, fixed + from, fixed_.size() - from);
  return out + (fixed_.size() - from);
}

}  // namespace kelvo
