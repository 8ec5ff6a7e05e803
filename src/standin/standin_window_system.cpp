/*
 * Models a desktop as a map from handle to window record, plus one ordered list of top-level
 * windows and a child list in each record. CreateWindow and DestroyWindow keep the map and these
 * lists in step, and the queries answer from them without asking a real window. With a backing
 * set, creation, title changes and destruction are also passed to it, and its handles become the
 * keys. Restore, SetForeground and SendChar log an event if the window exists; queries on an
 * unknown handle give an empty or zero answer.
 */
#include "standin/standin_window_system.h"

#include <algorithm>

namespace kelvo::standin {
namespace {
// The count includes room for a terminator, as in the Win32 text calls: "XLMAIN" with maxCount 4
// gives "XLM", and 1 gives an empty string.
std::u16string Cut(const std::u16string& text, int maxCount) {
  if (maxCount <= 0) return {};
  return text.substr(0, static_cast<size_t>(maxCount - 1));
}
// SiblingsOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<WindowHandle> kNone;
}  // namespace

WindowHandle StandinWindowSystem::CreateWindow(std::u16string title, std::u16string className,
                                               uint32_t processId, WindowHandle parent, CharHandler onChar) {
  WindowHandle h = next_;
  if (backing_) {
    // The backing reads the strings before they are moved into the record below.
    h = backing_->Create(title, className, parent);
  } else {
    next_ += 4;
  }
  windows_[h] =
      Window{std::move(title), std::move(className), processId, parent, false, std::move(onChar), {}};
  if (parent == kNoWindow) {
    topLevel_.insert(topLevel_.begin(), h);
  } else if (auto it = windows_.find(parent); it != windows_.end()) {
    it->second.children.push_back(h);
  }
  return h;
}

void StandinWindowSystem::DestroyWindow(WindowHandle w) {
  auto it = windows_.find(w);
  if (it == windows_.end()) return;
  // Iterates over a copy, because each recursive call erases the child from this window's own
  // list.
  for (WindowHandle child : std::vector<WindowHandle>(it->second.children)) DestroyWindow(child);
  const WindowHandle parent = it->second.parent;
  if (parent == kNoWindow) {
    std::erase(topLevel_, w);
  } else if (auto p = windows_.find(parent); p != windows_.end()) {
    std::erase(p->second.children, w);
  }
  // The record goes before the backing is told, so a call back during the real destruction finds
  // the handle unknown here.
  windows_.erase(w);
  if (foreground_ == w) foreground_ = kNoWindow;
  if (backing_) backing_->Destroy(w);
}

void StandinWindowSystem::SetTitle(WindowHandle w, std::u16string title) {
  auto it = windows_.find(w);
  if (it == windows_.end()) return;
  if (backing_) backing_->SetTitle(w, title);
  it->second.title = std::move(title);
}

void StandinWindowSystem::SetMinimised(WindowHandle w, bool minimised) {
  if (auto it = windows_.find(w); it != windows_.end()) it->second.minimised = minimised;
}

void StandinWindowSystem::Record(Event e) {
  // Stored before the callback runs, so a listener that reads events() finds this one as the last.
  events_.push_back(e);
  if (onEvent) onEvent(e);
}

std::vector<WindowHandle> StandinWindowSystem::TopLevelWindows() {
  return topLevel_;
}

std::u16string StandinWindowSystem::WindowText(WindowHandle w, int maxCount) {
  auto it = windows_.find(w);
  return it == windows_.end() ? std::u16string() : Cut(it->second.title, maxCount);
}

std::u16string StandinWindowSystem::ClassName(WindowHandle w, int maxCount) {
  auto it = windows_.find(w);
  return it == windows_.end() ? std::u16string() : Cut(it->second.className, maxCount);
}

WindowHandle StandinWindowSystem::FirstChild(WindowHandle w) {
  auto it = windows_.find(w);
  if (it == windows_.end() || it->second.children.empty()) return kNoWindow;
  return it->second.children.front();
}

const std::vector<WindowHandle>& StandinWindowSystem::SiblingsOf(WindowHandle w) const {
  auto it = windows_.find(w);
  if (it == windows_.end()) return kNone;
  if (it->second.parent == kNoWindow) return topLevel_;
  auto p = windows_.find(it->second.parent);
  return p == windows_.end() ? kNone : p->second.children;
}

WindowHandle StandinWindowSystem::NextSibling(WindowHandle w) {
  const auto& siblings = SiblingsOf(w);
  auto it = std::find(siblings.begin(), siblings.end(), w);
  if (it == siblings.end() || ++it == siblings.end()) return kNoWindow;
  return *it;
}

WindowHandle StandinWindowSystem::FindChildByTitle(WindowHandle parent, std::u16string_view title) {
  // Without a parent the top-level windows are searched; either way grandchildren are not looked
  // at, and the first match in order wins.
  const std::vector<WindowHandle>* candidates = &topLevel_;
  if (parent != kNoWindow) {
    auto it = windows_.find(parent);
    if (it == windows_.end()) return kNoWindow;
    candidates = &it->second.children;
  }
  for (WindowHandle h : *candidates)
    if (windows_.at(h).title == title) return h;
  return kNoWindow;
}

WindowHandle StandinWindowSystem::FindTopLevelByClass(std::u16string_view className) {
  for (WindowHandle h : topLevel_)
    if (windows_.at(h).className == className) return h;
  return kNoWindow;
}

bool StandinWindowSystem::IsWindow(WindowHandle w) {
  return windows_.count(w) != 0;
}

bool StandinWindowSystem::IsMinimised(WindowHandle w) {
  auto it = windows_.find(w);
  return it != windows_.end() && it->second.minimised;
}

void StandinWindowSystem::Restore(WindowHandle w) {
  auto it = windows_.find(w);
  if (it == windows_.end()) return;
  it->second.minimised = false;
  Record({u"restore", w});
}

bool StandinWindowSystem::SetForeground(WindowHandle w) {
  if (!IsWindow(w)) return false;
  foreground_ = w;
  Record({u"foreground", w});
  return true;
}

uint32_t StandinWindowSystem::ProcessId(WindowHandle w) {
  auto it = windows_.find(w);
  return it == windows_.end() ? 0 : it->second.processId;
}

bool StandinWindowSystem::SendChar(WindowHandle w, char16_t c) {
  auto it = windows_.find(w);
  if (it == windows_.end()) return false;
  Record({u"char", w, c});
  if (it->second.onChar) {
    CharHandler handler = it->second.onChar;  // the handler may destroy or create windows
    handler(c);
  }
  // True means the window existed when the character arrived, even if it has no handler or the
  // handler destroyed it.
  return true;
}

}  // namespace kelvo::standin
