#pragma once
// Every call into the office goes through Guarded, so that a failing call reaches the spreadsheet
// operations as the AutomationError they expect, whatever UNO threw.

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <string>
#include <utility>

#include "base/errors.h"
#include "platform/uno/uno_strings.h"

namespace kelvo::uno {

// What the spreadsheet reports when the document or the whole office went away under a call:
// the same words as an automation server whose object was disconnected.
inline constexpr char16_t kDisconnectedMessage[] =
    u"起動されたオブジェクトはクライアントから切断されました。";
inline constexpr char16_t kCallFailedMessage[] = u"アプリケーション定義またはオブジェクト定義のエラーです。";

// The office's own words for a failure, without the place in its sources that it appends ("at
// ./sc/source/...:4629"); the general words when it gave none.
inline std::u16string FailureMessage(const ::com::sun::star::uno::Exception& e) {
  std::u16string message = FromOUString(e.Message);
  if (const size_t at = message.find(u"at ./"); at != std::u16string::npos) message.resize(at);
  while (!message.empty() && message.back() == u' ') message.pop_back();
  return message.empty() ? std::u16string(kCallFailedMessage) : message;
}

template <class F>
auto Guarded(F&& f) -> decltype(f()) {
  try {
    return std::forward<F>(f)();
  } catch (const ::com::sun::star::lang::DisposedException&) {
    throw AutomationError(kDisconnectedMessage);
  } catch (const ::com::sun::star::uno::Exception& e) {
    throw AutomationError(FailureMessage(e));
  }
}

}  // namespace kelvo::uno
