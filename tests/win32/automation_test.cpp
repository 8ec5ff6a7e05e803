// Late-bound automation through IDispatch against an object of our own in the running-object
// table: calls by name, how arguments travel, what comes back, and the errors.

#include <gtest/gtest.h>

#include <windows.h>

#include <oleauto.h>

#include <memory>
#include <thread>

#include "base/errors.h"
#include "platform/win32/com_automation.h"
#include "test_server.h"

namespace kelvo {
namespace {

using win32_test::TestServer;

// The BSTR is a copy that passes to the caller with the result, so text need not outlive the call.
HRESULT ReturnText(VARIANT* result, const wchar_t* text) {
  result->vt = VT_BSTR;
  result->bstrVal = SysAllocString(text);
  return S_OK;
}

// The result holds a reference of its own, which the receiver releases; without AddRef that
// release would take one that belongs to somebody else.
HRESULT ReturnObject(VARIANT* result, IDispatch* object) {
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
  object->AddRef();
  return S_OK;
}

// SafeArrayPutElement copies the value out of v, and i is the index it goes to. An empty list
// gives an array of no elements.
SAFEARRAY* RealArray(std::initializer_list<double> values) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(values.size()));
  LONG i = 0;
  for (double v : values) {
    SafeArrayPutElement(array, &i, &v);
    ++i;
  }
  return array;
}

// A variant of another type gives an empty vector, so a comparison with expected numbers fails
// instead of reading the wrong union member.
std::vector<double> ReadRealArray(const VARIANT& v) {
  std::vector<double> values;
  if (v.vt != (VT_ARRAY | VT_R8)) return values;
  LONG lower = 0, upper = -1;
  SafeArrayGetLBound(v.parray, 1, &lower);
  SafeArrayGetUBound(v.parray, 1, &upper);
  for (LONG i = lower; i <= upper; ++i) {
    double d = 0;
    SafeArrayGetElement(v.parray, &i, &d);
    values.push_back(d);
  }
  return values;
}

// An automation object of another kind (a stand-in's), which COM cannot carry.
struct UnrelatedObject : AutoObject {
  Variant Invoke(InvokeKind, std::u16string_view, std::vector<Variant>&) override { return {}; }
};

// COM set up on the test's thread before the server goes into the running-object table.
struct ComReady {
  ComReady() { CoInitialize(nullptr); }
};

class ComAutomationTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(registration_.result())) << "the running-object table refused the test server";
    CLSID id{};
    ASSERT_TRUE(SUCCEEDED(CLSIDFromProgID(win32_test::kServerProgId, &id)))
        << "test ProgIDs not registered: run kelvo_win32_tests --register-test-progids "
           "(scripts/test-win32.sh does)";
  }

  AutoObjectPtr Server() { return automation_.GetActiveObject(u"Kelvo.TestServer"); }

  ComReady com_;
  TestServer server_;
  TestServer child_;
  win32_test::RunningRegistration registration_{&server_, win32_test::kServerClassId};
  ComAutomation automation_;
};

TEST_F(ComAutomationTest, TellsRunningFromRegisteredFromUnknown) {
  EXPECT_TRUE(automation_.IsRunning(u"Kelvo.TestServer"));
  // Registered but not running is an ordinary false; a ProgID the system does not know throws, in
  // both methods.
  EXPECT_FALSE(automation_.IsRunning(u"Kelvo.TestIdle"));
  EXPECT_THROW(automation_.IsRunning(u"Kelvo.NoSuchServer"), AutomationError);
  EXPECT_THROW(automation_.GetActiveObject(u"Kelvo.NoSuchServer"), AutomationError);
  try {
    automation_.GetActiveObject(u"Kelvo.TestIdle");
    ADD_FAILURE() << "an object that is not running was found";
  } catch (const AutomationError& e) {
    EXPECT_FALSE(e.message().empty());
  }
}

TEST_F(ComAutomationTest, GetsPutsAndCallsByName) {
  std::wstring name = L"Drawing1.dwg";
  server_.On(L"Name", [&](std::vector<VARIANT*>& args, VARIANT* result, EXCEPINFO*) {
    // One handler serves reading and writing: a read brings no arguments, a put brings the new
    // value as the last one. SysStringLen takes the length from the BSTR itself, not from a
    // terminator.
    if (!args.empty()) {
      name.assign(args.back()->bstrVal, SysStringLen(args.back()->bstrVal));
      return S_OK;
    }
    return ReturnText(result, name.c_str());
  });
  server_.On(L"Update", [](auto&, VARIANT*, EXCEPINFO*) { return S_OK; });

  AutoObjectPtr app = Server();
  // Asks for name in lower case although the handler is registered as Name: the lookup ignores
  // case.
  EXPECT_EQ(app->Get(u"name").AsText(), u"Drawing1.dwg");
  app->Put(u"Name", Variant::Text(u"測点.dwg"));
  EXPECT_EQ(app->Get(u"Name").AsText(), u"測点.dwg");
  EXPECT_TRUE(app->Call(u"Update").IsEmpty());

  const auto& calls = server_.calls();
  ASSERT_EQ(calls.size(), 4u);
  // A read sets both flags, since a late-bound caller cannot tell a property from a method without
  // arguments. A put must carry its value as a named argument, which IDispatch demands for
  // property puts.
  EXPECT_EQ(calls[0].flags, DISPATCH_PROPERTYGET | DISPATCH_METHOD);
  EXPECT_EQ(calls[1].flags, DISPATCH_PROPERTYPUT);
  EXPECT_TRUE(calls[1].namedPropertyPut);
  EXPECT_EQ(calls[1].types, std::vector<VARTYPE>{VT_BSTR});
  EXPECT_TRUE(calls[3].flags & DISPATCH_METHOD);
}

TEST_F(ComAutomationTest, PassesIndexesAsReferencesToIntegersInTheCallersOrder) {
  std::vector<LONG> seen;
  server_.On(L"Cells", [&](std::vector<VARIANT*>& args, VARIANT* result, EXCEPINFO*) {
    // -1 marks an argument that did not come as a reference to an integer, so one comparison
    // checks type and order. IDispatch carries arguments last first; without the reversal, 2 and 5
    // would be seen as 5 and 2.
    for (VARIANT* a : args) seen.push_back(a->vt == (VT_BYREF | VT_I4) ? *a->plVal : -1);
    return ReturnObject(result, &child_);
  });
  child_.On(L"Value", [](auto&, VARIANT* result, EXCEPINFO*) { return ReturnText(result, L"P-1"); });

  AutoObjectPtr cell = Server()->GetObject(u"Cells", {Variant::Int(2), Variant::Int(5)});
  EXPECT_EQ(seen, (std::vector<LONG>{2, 5}));
  EXPECT_EQ(server_.calls()[0].types, (std::vector<VARTYPE>{VT_BYREF | VT_I4, VT_BYREF | VT_I4}));
  EXPECT_EQ(cell->Get(u"Value").AsText(), u"P-1");
}

TEST_F(ComAutomationTest, SendsValuesAsTheServerExpectsThem) {
  std::vector<VARIANT> arrived;
  server_.On(L"Take", [&](std::vector<VARIANT*>& args, VARIANT*, EXCEPINFO*) {
    for (VARIANT* a : args) {
      // The arguments belong to the call, so deep copies are kept for the checks after it;
      // VariantClear frees them at the end.
      VARIANT copy;
      VariantInit(&copy);
      VariantCopy(&copy, a);
      arrived.push_back(copy);
    }
    return S_OK;
  });
  server_.On(L"Layer", [](auto&, VARIANT*, EXCEPINFO*) { return S_OK; });

  AutoObjectPtr app = Server();
  app->Call(u"Take",
            {Variant::Bool(true), Variant::Short(-4), Variant::Real(2.5), Variant::Text(u"ｱ測"),
             Variant::RealArray({1.5, -2, 3}), Variant::Array({Variant::Short(0), Variant::Short(8)}),
             Variant::Array({Variant::Text(u"TEXT"), Variant::Int(7)}), Variant::Error(0x80020004)});
  ASSERT_EQ(arrived.size(), 8u);
  EXPECT_EQ(arrived[0].vt, VT_BOOL);
  // VARIANT_TRUE is -1, so a plain 1 would fail here.
  EXPECT_EQ(arrived[0].boolVal, VARIANT_TRUE);
  EXPECT_EQ(arrived[1].vt, VT_I2);
  EXPECT_EQ(arrived[1].iVal, -4);
  EXPECT_EQ(arrived[2].vt, VT_R8);
  EXPECT_EQ(arrived[2].dblVal, 2.5);
  EXPECT_EQ(arrived[3].vt, VT_BSTR);
  EXPECT_EQ(std::wstring(arrived[3].bstrVal), L"ｱ測");
  EXPECT_EQ(ReadRealArray(arrived[4]), (std::vector<double>{1.5, -2, 3}));
  // Elements of one type, here two shorts, travel as an array of that type; text mixed with an
  // integer needs an array of variants.
  EXPECT_EQ(arrived[5].vt, VT_ARRAY | VT_I2);
  EXPECT_EQ(arrived[6].vt, VT_ARRAY | VT_VARIANT);
  EXPECT_EQ(arrived[7].vt, VT_ERROR);
  for (VARIANT& v : arrived) VariantClear(&v);

  // The new value of a property is a value, not a reference, even when it is an integer.
  app->Put(u"Layer", Variant::Int(3));
  EXPECT_EQ(server_.calls().back().types, std::vector<VARTYPE>{VT_I4});
}

TEST_F(ComAutomationTest, CopiesBackWhatTheServerWritesIntoArguments) {
  child_.On(L"ObjectName",
            [](auto&, VARIANT* result, EXCEPINFO*) { return ReturnText(result, L"AcDbText"); });
  server_.On(L"GetEntity", [&](std::vector<VARIANT*>& args, VARIANT*, EXCEPINFO*) {
    // The empty variants must arrive as references to variants, or the server has nowhere to
    // write. The error makes Invoke throw, which fails the test.
    if (args.size() != 3 || args[0]->vt != (VT_BYREF | VT_VARIANT) || args[1]->vt != (VT_BYREF | VT_VARIANT))
      return DISP_E_TYPEMISMATCH;
    ReturnObject(args[0]->pvarVal, &child_);
    args[1]->pvarVal->vt = VT_ARRAY | VT_R8;
    args[1]->pvarVal->parray = RealArray({10, 20, 0});
    return S_OK;
  });
  server_.On(L"Next", [](std::vector<VARIANT*>& args, VARIANT*, EXCEPINFO*) {
    *args[0]->plVal += 1;
    return S_OK;
  });

  {
    // The block ends the lifetime of utility and args, and with them of the wrapped child, before
    // the references are counted.
    AutoObjectPtr utility = Server();
    std::vector<Variant> args{Variant(), Variant(), Variant::Text(u"オブジェクトを選択")};
    utility->Invoke(InvokeKind::Call, u"GetEntity", args);
    ASSERT_TRUE(args[0].IsObject());
    EXPECT_EQ(args[0].AsObject()->Get(u"ObjectName").AsText(), u"AcDbText");
    EXPECT_EQ(args[1], Variant::RealArray({10, 20, 0}));
    EXPECT_EQ(args[2], Variant::Text(u"オブジェクトを選択"));

    std::vector<Variant> index{Variant::Int(4)};
    utility->Invoke(InvokeKind::Call, u"Next", index);
    EXPECT_EQ(index[0], Variant::Int(5));
  }
  // Every reference taken on the way is given back.
  EXPECT_EQ(child_.references(), 0u);
}

TEST_F(ComAutomationTest, ReadsWhatTheServerAnswers) {
  VARIANT answer;
  VariantInit(&answer);
  // Hands out a copy, so answer stays with the test and read can clear it before the next case.
  server_.On(L"Value", [&](auto&, VARIANT* result, EXCEPINFO*) { return VariantCopy(result, &answer); });
  AutoObjectPtr cell = Server();
  auto read = [&](VARTYPE type, auto assign) {
    VariantClear(&answer);
    // The type is set first and the callback then fills the union member that goes with it; the
    // next VariantClear relies on that pairing to free a string or an array.
    answer.vt = type;
    assign(answer);
    return cell->Get(u"Value");
  };
  EXPECT_TRUE(read(VT_EMPTY, [](VARIANT&) {}).IsEmpty());
  EXPECT_TRUE(read(VT_NULL, [](VARIANT&) {}).IsEmpty());
  EXPECT_EQ(read(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; }), Variant::Bool(true));
  EXPECT_EQ(read(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_FALSE; }), Variant::Bool(false));
  EXPECT_EQ(read(VT_I2, [](VARIANT& v) { v.iVal = -7; }), Variant::Short(-7));
  EXPECT_EQ(read(VT_I4, [](VARIANT& v) { v.lVal = 100000; }), Variant::Int(100000));
  // 200 does not fit a signed byte, where it would read as -56; the unsigned byte has to be
  // widened to 200.
  EXPECT_EQ(read(VT_UI1, [](VARIANT& v) { v.bVal = 200; }), Variant::Int(200));
  EXPECT_EQ(read(VT_R4, [](VARIANT& v) { v.fltVal = 0.5f; }), Variant::Real(0.5));
  EXPECT_EQ(read(VT_R8, [](VARIANT& v) { v.dblVal = -12.125; }), Variant::Real(-12.125));
  // A date cell reads as the user's short date, a number cell stays a number.
  SYSTEMTIME day{};
  day.wYear = 2023;
  day.wMonth = 1;
  day.wDay = 2;
  wchar_t shortDate[80];
  // The length returned includes the terminating zero, so the text below takes length - 1
  // characters, and a length of 1 would mean an empty date.
  const int length = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, shortDate, 80);
  ASSERT_GT(length, 1);
  // OLE dates count days from 30 December 1899, so 44928 is 2 January 2023, the day formatted
  // above.
  const Variant date = read(VT_DATE, [](VARIANT& v) { v.date = 44928; });
  EXPECT_EQ(date, Variant::Text(std::u16string(reinterpret_cast<const char16_t*>(shortDate), length - 1)));
  EXPECT_EQ(date.AsText().find(u"44928"), std::u16string::npos);
  EXPECT_EQ(read(VT_R8, [](VARIANT& v) { v.dblVal = 44928; }), Variant::Real(44928));
  EXPECT_EQ(read(VT_BSTR, [](VARIANT& v) { v.bstrVal = SysAllocString(L"測点1"); }), Variant::Text(u"測点1"));
  EXPECT_EQ(read(VT_BSTR, [](VARIANT& v) { v.bstrVal = nullptr; }), Variant::Text(u""));
  EXPECT_EQ(read(VT_ERROR, [](VARIANT& v) { v.scode = static_cast<SCODE>(0x800A07FA); }),
            Variant::Error(static_cast<int32_t>(0x800A07FA)));
  // A point as an array of variants with a lower bound of 1.
  EXPECT_EQ(read(VT_ARRAY | VT_VARIANT,
                 [](VARIANT& v) {
                   // Three elements starting at 1: i is the index as well as the factor, giving
                   // 1.5, 3 and 4.5. A reader that assumed a lower bound of 0 would ask for an
                   // element that does not exist and miss the last.
                   SAFEARRAYBOUND bound{3, 1};
                   v.parray = SafeArrayCreate(VT_VARIANT, 1, &bound);
                   VARIANT item;
                   item.vt = VT_R8;
                   for (LONG i = 1; i <= 3; ++i) {
                     item.dblVal = i * 1.5;
                     SafeArrayPutElement(v.parray, &i, &item);
                   }
                 }),
            Variant::RealArray({1.5, 3, 4.5}));
  EXPECT_EQ(read(VT_ARRAY | VT_R8, [](VARIANT& v) { v.parray = RealArray({}); }), Variant::Array({}));
  EXPECT_THROW(read(VT_ARRAY | VT_R8,
                    [](VARIANT& v) {
                      // Two dimensions of two elements each, which the reader refuses rather than
                      // flattening to four values.
                      SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
                      v.parray = SafeArrayCreate(VT_R8, 2, bounds);
                    }),
               AutomationError);
  EXPECT_FALSE(read(VT_DISPATCH, [](VARIANT& v) { v.pdispVal = nullptr; }).IsObject());
  // A VARIANT does not free its contents by itself, so the last case is cleared here.
  VariantClear(&answer);
}

TEST_F(ComAutomationTest, TurnsFailuresIntoAutomationErrors) {
  // With DISP_E_EXCEPTION the details travel in EXCEPINFO, whose strings the caller must free. The
  // description is to become the error's message.
  server_.On(L"SendCommand", [](auto&, VARIANT*, EXCEPINFO* e) {
    e->wCode = 0;
    e->scode = E_FAIL;
    e->bstrSource = SysAllocString(L"Test");
    e->bstrDescription = SysAllocString(L"図面が開いていません");
    return DISP_E_EXCEPTION;
  });
  server_.On(L"Bare", [](auto&, VARIANT*, EXCEPINFO* e) {
    e->scode = E_INVALIDARG;
    return DISP_E_EXCEPTION;
  });
  server_.On(L"Mismatch", [](auto&, VARIANT*, EXCEPINFO*) { return DISP_E_TYPEMISMATCH; });
  AutoObjectPtr app = Server();

  // Runs the call and returns the error's text. A call that does not throw adds a failure and
  // gives an empty text, so the test goes on to the other cases.
  auto messageOf = [](auto call) -> std::u16string {
    try {
      call();
    } catch (const AutomationError& e) {
      return e.message();
    }
    ADD_FAILURE() << "no AutomationError";
    return u"";
  };
  EXPECT_EQ(messageOf([&] { app->Call(u"SendCommand", {Variant::Text(u"-INSERT")}); }),
            u"図面が開いていません");
  const std::u16string bare = messageOf([&] { app->Call(u"Bare"); });
  EXPECT_FALSE(bare.empty());
  const std::u16string unknown = messageOf([&] { app->Get(u"NoSuchProperty"); });
  EXPECT_NE(unknown.find(u"NoSuchProperty"), std::u16string::npos);
  EXPECT_FALSE(messageOf([&] { app->Call(u"Mismatch"); }).empty());
  // An object that is not an automation object of this system cannot be passed.
  EXPECT_THROW(app->Call(u"Mismatch", {Variant::Object(std::make_shared<UnrelatedObject>())}),
               AutomationError);
}

TEST(ComApartment, IsSetUpOnEachThreadThatCalls) {
  HRESULT again = E_FAIL;
  std::thread([&] {
    ComAutomation automation;
    EXPECT_FALSE(automation.IsRunning(u"Kelvo.TestIdle"));
    again = CoInitialize(nullptr);  // S_FALSE: already set up on this thread
    // S_FALSE counts as a successful call too and needs its own CoUninitialize.
    CoUninitialize();
  }).join();
  EXPECT_EQ(again, S_FALSE);
}

}  // namespace
}  // namespace kelvo
