// kelvo-batch harvest on drawings written by a DXF library in every version from R12 to R2018:
// the rows of "CADから" with the first-start settings (polylines on), names from the nearest
// texts and block attributes, Japanese texts in code page 932 and UTF-8, narrowing by layer and
// window, and the errors of a broken drawing or command line.

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/batch.h"
#include "batch_test_support.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

std::u16string Drawing(const std::string& name) {
  return (std::filesystem::path(KELVO_TEST_DATA) / "dxf" / name).u16string();
}

// The site of every version: the boundary's four vertices at its elevation 5, the 3D polyline's
// three, then the named points sorted by name. The circle of each block reference lies on its
// point and the two rows are one; the text "1,234" is nearer to the circle than "KBM-1" but has
// a comma.
const std::string kSiteRows =
    "\t0.000\t0.000\t5.000\t1\r\n"
    "\t100.000\t0.000\t5.000\t2\r\n"
    "\t100.000\t80.000\t5.000\t3\r\n"
    "\t0.000\t80.000\t5.000\t4\r\n"
    "\t10.000\t10.000\t1.000\t5\r\n"
    "\t20.000\t10.000\t2.000\t6\r\n"
    "\t30.000\t15.000\t3.000\t7\r\n"
    "KBM-1\t70.000\t60.000\t0.000\t8\r\n"
    "No.1\t10.000\t20.000\t1.500\t9\r\n"
    "No.2\t30.000\t40.000\t2.250\t10\r\n"
    "No.3\t50.000\t20.000\t0.000\t11\r\n"
    "T-1\t80.000\t20.000\t0.000\t12\r\n"
    "T-2\t80.000\t40.000\t0.000\t13\r\n"
    "T-3\t60.000\t70.000\t0.000\t14\r\n";

TEST(BatchHarvest, EveryVersionGivesTheSameRows) {
  for (const char* version : {"r12", "r2000", "r2004", "r2007", "r2010", "r2013", "r2018"}) {
    SCOPED_TRACE(version);
    const BatchResult r =
        Batch({u"harvest", Drawing(std::string("site_") + version + ".dxf"), u"--set", u"AutoCAD.PLINE=1"});
    EXPECT_EQ(r.status, kBatchOk) << r.err;
    EXPECT_EQ(r.out, kSiteRows);
    const std::string skipped = std::string(version) == "r12" ? "(SOLID 1)" : "(HATCH 1, SOLID 1)";
    EXPECT_NE(r.err.find("warning: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(skipped), std::string::npos) << r.err;
    // R12 has no multi-line text; the others' one names nothing and is told of.
    const bool mtext = std::string(version) != "r12";
    EXPECT_EQ(r.err.find("MTEXT 1 個は読み取りません") != std::string::npos, mtext) << r.err;
  }
}

TEST(BatchHarvest, JapaneseLayersAndTextsInCodePage932AndUtf8) {
  const std::string rows =
      "\t0.000\t0.000\t0.000\t1\r\n"
      "\t40.000\t0.000\t0.000\t2\r\n"
      "境界杭１\t10.000\t10.000\t0.000\t3\r\n"
      "測点②\t25.000\t12.000\t0.000\t4\r\n"
      "髙橋～ＫＢＭ\t40.000\t30.000\t0.000\t5\r\n"
      "髙橋～ＫＢＭ\t35.000\t25.000\t0.000\t6\r\n";
  for (const char* file : {"japanese_r12.dxf", "japanese_r2010.dxf"}) {
    SCOPED_TRACE(file);
    const BatchResult all = Batch({u"harvest", Drawing(file), u"--set", u"AutoCAD.PLINE=1"});
    EXPECT_EQ(all.status, kBatchOk) << all.err;
    EXPECT_EQ(all.out, rows);
    // The layer named in Japanese, in the search as in the selection.
    const BatchResult layer = Batch({u"harvest", Drawing(file), u"--layer", u"測点", u"--set",
                                     u"AutoCAD.CheckTextLayer=1", u"--set", u"AutoCAD.TextLayerName=測点"});
    EXPECT_EQ(layer.status, kBatchOk) << layer.err;
    EXPECT_EQ(layer.out,
              "境界杭１\t10.000\t10.000\t0.000\t1\r\n測点②\t25.000\t12.000\t0.000\t2\r\n"
              "髙橋～ＫＢＭ\t35.000\t25.000\t0.000\t3\r\n");
  }
}

TEST(BatchHarvest, LayerAndWindowNarrowTheSelection) {
  const std::u16string site = Drawing("site_r2010.dxf");
  // Only the texts of the selection name rows: with the layer of the points alone, "KBM-1" is
  // the one text left. Layer names match in any case of their ASCII letters.
  const BatchResult layer = Batch({u"harvest", site, u"--layer", u"points"});
  EXPECT_EQ(layer.status, kBatchOk) << layer.err;
  EXPECT_EQ(layer.out,
            "\t10.000\t20.000\t1.500\t1\r\n\t30.000\t40.000\t2.250\t2\r\n\t50.000\t20.000\t0.000\t3\r\n"
            "\t80.000\t20.000\t0.000\t4\r\n\t80.000\t40.000\t0.000\t5\r\n\t60.000\t70.000\t0.000\t6\r\n"
            "KBM-1\t70.000\t60.000\t0.000\t7\r\n");
  // Entirely inside the window, corners in either order: the 3D polyline, three points and
  // their texts; not the boundary, which crosses it.
  const BatchResult window = Batch({u"harvest", site, u"--window", u"55,50,0,0", u"--set", u"AutoCAD.PLINE=1",
                                    u"--layer", u"POINTS,names", u"--layer", u"Sketch"});
  EXPECT_EQ(window.status, kBatchOk) << window.err;
  EXPECT_EQ(window.out,
            "\t10.000\t10.000\t1.000\t1\r\n\t20.000\t10.000\t2.000\t2\r\n\t30.000\t15.000\t3.000\t3\r\n"
            "No.1\t10.000\t20.000\t1.500\t4\r\nNo.2\t30.000\t40.000\t2.250\t5\r\nNo.3\t50.000\t20.000\t0."
            "000\t6\r\n");
}

TEST(BatchHarvest, WritesTheListToAFile) {
  batch_test::TemporaryFolder folder;
  const std::u16string out = folder.File(u"点.txt");
  const BatchResult r =
      Batch({u"harvest", Drawing("site_r2018.dxf"), u"-o", out, u"--set", u"AutoCAD.PLINE=1"});
  EXPECT_EQ(r.status, kBatchOk) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(batch_test::ReadBytes(out), kSiteRows);
}

TEST(BatchHarvest, SearchRadiusFollowsTheDrawingsDimscale) {
  batch_test::TemporaryFolder folder;
  const std::u16string drawing = folder.File(u"scaled.dxf");
  batch_test::WriteBytes(drawing,
                         "  0\nSECTION\n  2\nHEADER\n  9\n$DIMSCALE\n 40\n2.0\n  0\nENDSEC\n"
                         "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\n0\n 20\n0\n"
                         "  0\nTEXT\n 10\n7\n 20\n0\n 40\n1\n  1\nFAR\n  0\nENDSEC\n  0\nEOF\n");
  const BatchResult scaled = Batch({u"harvest", drawing});
  EXPECT_EQ(scaled.out, "FAR\t0.000\t0.000\t0.000\t1\r\n") << "radius 5 times DIMSCALE 2 reaches 7";
  const BatchResult plain = Batch({u"harvest", drawing, u"--set", u"DIMSCALE.CheckBox25=0"});
  EXPECT_EQ(plain.out, "\t0.000\t0.000\t0.000\t1\r\n");
}

struct FailureCase {
  const char* what;
  std::vector<std::u16string> args;  // after "harvest"
  int status;
  std::string message;  // part of standard error
};

TEST(BatchHarvest, FailuresSayWhatAndWhere) {
  const std::u16string site = Drawing("site_r12.dxf");
  const std::u16string broken =
      (std::filesystem::path(KELVO_TEST_DATA) / "viewers" / "broken_truncated.dxf").u16string();
  const std::vector<FailureCase> cases = {
      {"a broken drawing", {broken}, kBatchError, "(line 295)"},
      {"no such drawing", {Drawing("none.dxf")}, kBatchError, "cannot find the file"},
      {"no drawing", {}, kBatchError, "missing DRAWING.dxf"},
      {"three numbers", {site, u"--window", u"1,2,3"}, kBatchError, "--window takes x1,y1,x2,y2"},
      {"not a number", {site, u"--window", u"1,2,x,4"}, kBatchError, "four numbers"},
      {"an empty layer list", {site, u"--layer", u","}, kBatchError, "--layer needs"},
      {"nothing selected", {site, u"--layer", u"NOSUCH"}, kBatchNothing, "nothing selected"},
      {"only kinds the list leaves out", {site, u"--layer", u"SKETCH"}, kBatchNothing, ""},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::u16string> args = {u"harvest"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const BatchResult r = Batch(args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace kelvo
