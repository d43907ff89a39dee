// Which curve proxy class a curve element crosses as: every pairing of curve-element type, user
// data and geometry kind.

#include <gtest/gtest.h>

#include "support/TestKit.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <typeindex>
#include <vector>

#include <clr/GC.h>
#include <corebrixdb/Elements.h>
#include <geomkit/Geometry.h>

#include "gensrc/elements/APICurveElemProxy.h"
#include "inc/APICurveElemProxyTypeConverter.h"
#include "runtime/Conversion.h"

namespace {

namespace DB = Quandrel::Zarpo::Proxy::DB;
using Code = CurveElementAPIType::Enum;

// The enumerators index the array of names in PrintTo, so a new one needs its text there at the
// same position.
enum class UserData { None, AreaReinforcement, Other };

struct Row {
  int32_t type;
  UserData data;
  std::optional<int32_t> kind;  // no value: the element has no geometry curve
  Code code;
};

// Describes a row in the test output, since the pairings have no names of their own. A row of type
// 2 without data or curve starts "type 2, user data none, kind no curve".
void PrintTo(const Row& r, std::ostream* os) {
  const char* data[] = {"none", "area reinforcement", "other"};
  *os << "type " << r.type << ", user data " << data[static_cast<int>(r.data)] << ", kind "
      << (r.kind ? std::to_string(*r.kind) : std::string("no curve")) << " -> " << r.code;
}

// Every row of the pairing, each expanded over its types and kinds.
std::vector<Row> pairings() {
  // The groups below add 10, 60, 80 and 120 rows, 270 in all. The expected code is written out in
  // each group and not computed, so the table stays independent of the classifier it checks.
  std::vector<Row> rows;
  // Covers a missing curve, the kinds 1 to 5 that can select a class, their neighbours 0 and 6,
  // and values far outside the range.
  const std::vector<std::optional<int32_t>> everyKind = {std::nullopt, 0, 1, 2, 3, 4, 5, 6, -1, 1000};
  // The part of the list above that selects no class on the detail and model paths, so such
  // elements fall back to the plain curve element.
  const std::vector<std::optional<int32_t>> noClassKinds = {std::nullopt, 0, 6, -1, 1000};

  // A model curve marked as area-reinforcement boundary: the geometry is never asked.
  for (auto kind : everyKind)
    rows.push_back({1, UserData::AreaReinforcement, kind, Code::AreaReinforcementCurve});
  // Symbolic curves and curves by points, whatever their geometry or user data.
  for (auto data : {UserData::None, UserData::AreaReinforcement, UserData::Other})
    for (auto kind : everyKind) {
      // User data is varied as well, to show that the area-reinforcement mark has no effect on
      // these two types.
      rows.push_back({3, data, kind, Code::SymbolicCurve});
      rows.push_back({8, data, kind, Code::CurveByPoints});
    }
  // Detail curves, repeating details, insulation, clouds: no detail Hermite spline class.
  for (int32_t type : {2, 9, 10, 11})
    for (auto data : {UserData::None, UserData::AreaReinforcement}) {
      rows.push_back({type, data, 1, Code::DetailLine});
      rows.push_back({type, data, 2, Code::DetailArc});
      rows.push_back({type, data, 3, Code::DetailEllipse});
      rows.push_back({type, data, 5, Code::DetailNurbSpline});
      // Kind 4 falls back to the plain curve element here, while the model path below gives it a
      // Hermite spline class. That is why it is written out and not part of noClassKinds.
      rows.push_back({type, data, 4, Code::CurveElement});
      for (auto kind : noClassKinds) rows.push_back({type, data, kind, Code::CurveElement});
    }
  // Everything else takes the model path, a model curve without area-reinforcement data included.
  struct Other {
    int32_t type;
    UserData data;
  };
  // Two entries mark the limits of the area-reinforcement rule: type 1 with other data stays on
  // the model path, and so does type 12 with area-reinforcement data. The rule needs both the type
  // and the data. The values -1 and 1000 show that unknown types take this path too.
  const std::vector<Other> others = {
      {0, UserData::None},  {1, UserData::None},  {1, UserData::Other},
      {4, UserData::None},  {5, UserData::None},  {6, UserData::None},
      {7, UserData::None},  {12, UserData::None}, {12, UserData::AreaReinforcement},
      {13, UserData::None}, {-1, UserData::None}, {1000, UserData::None}};
  for (const Other& o : others) {
    rows.push_back({o.type, o.data, 1, Code::ModelLine});
    rows.push_back({o.type, o.data, 2, Code::ModelArc});
    rows.push_back({o.type, o.data, 3, Code::ModelEllipse});
    rows.push_back({o.type, o.data, 4, Code::ModelHermiteSpline});
    rows.push_back({o.type, o.data, 5, Code::ModelNurbSpline});
    for (auto kind : noClassKinds) rows.push_back({o.type, o.data, kind, Code::CurveElement});
  }
  return rows;
}

// Some other element's data, not an area reinforcement's.
class OtherCurveData : public UserElemCurveData {};

std::unique_ptr<CurveElem> makeCurveElem(const Row& r) {
  // A kind of 0 is still a value and makes a curve; an empty optional alone gives the element a
  // null curve.
  std::unique_ptr<GCurve> curve = r.kind ? std::make_unique<GCurve>(*r.kind) : nullptr;
  // Stays null for UserData::None, so the element is then built with no user data at all.
  std::unique_ptr<UserElemCurveData> data;
  if (r.data == UserData::AreaReinforcement) data = std::make_unique<AreaReinforcementCurveData>();
  if (r.data == UserData::Other) data = std::make_unique<OtherCurveData>();
  return std::make_unique<CurveElem>(r.type, std::move(curve), std::move(data));
}

// Maps a code to the exact proxy class expected for it. The mapping is kept apart from the
// classifier's test, so a right code with a wrong class still fails.
std::type_index classFor(Code code) {
  switch (code) {
    case Code::CurveElement:
      return typeid(DB::CurveElementProxy);
    case Code::AreaReinforcementCurve:
      return typeid(DB::Structure::AreaReinforcementCurveProxy);
    case Code::CurveByPoints:
      return typeid(DB::CurveByPointsProxy);
    case Code::SymbolicCurve:
      return typeid(DB::SymbolicCurveProxy);
    case Code::DetailLine:
      return typeid(DB::DetailLineProxy);
    case Code::DetailArc:
      return typeid(DB::DetailArcProxy);
    case Code::DetailEllipse:
      return typeid(DB::DetailEllipseProxy);
    case Code::DetailNurbSpline:
      return typeid(DB::DetailNurbSplineProxy);
    case Code::ModelLine:
      return typeid(DB::ModelLineProxy);
    case Code::ModelArc:
      return typeid(DB::ModelArcProxy);
    case Code::ModelEllipse:
      return typeid(DB::ModelEllipseProxy);
    case Code::ModelHermiteSpline:
      return typeid(DB::ModelHermiteSplineProxy);
    case Code::ModelNurbSpline:
      return typeid(DB::ModelNurbSplineProxy);
  }
  // Reached for a value outside the cases above. No object has the type void, so the comparison in
  // the test fails instead of matching by accident.
  return typeid(void);
}

class CurvePairing : public ::testing::TestWithParam<Row> {};

TEST_P(CurvePairing, ClassifiesAndBuildsTheClassOfTheCode) {
  const Row& row = GetParam();
  // The element is declared before the proxy and so outlives it; the proxy made below refers to
  // this element and not to a copy.
  auto element = makeCurveElem(row);

  EXPECT_EQ(CurveElementAPIType::getAPIType(element.get()), row.code);

  clr::Ref<clr::Object> made = DB::CurveElem_CurveElement_CustomCreator(element.get(), false);
  ASSERT_TRUE(made);
  // Compares the dynamic type exactly. A cast would also accept a derived class, and so could not
  // tell a plain CurveElementProxy from a ModelLineProxy.
  EXPECT_EQ(std::type_index(testkit::typeOf(*made.get())), classFor(row.code));
  auto proxy = made.as<DB::CurveElementProxy>();
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->getNativeObjectAsCurveElem(), element.get());
  // The intermediate bases are never built.
  EXPECT_NE(std::type_index(testkit::typeOf(*made.get())), std::type_index(typeid(DB::ModelCurveProxy)));
  // No code in classFor maps to either intermediate base, so these two checks state the rule
  // directly and would catch a table changed to expect one of them.
  EXPECT_NE(std::type_index(testkit::typeOf(*made.get())), std::type_index(typeid(DB::DetailCurveProxy)));
}

// The converter takes the proxy from the creator's typed form when the map answers with the
// custom creator: the class and the object must be the creator's all the same.
TEST_P(CurvePairing, CrossesThroughItsConverterAsTheClassOfTheCode) {
  const Row& row = GetParam();
  auto element = makeCurveElem(row);

  clr::Ref<DB::CurveElementProxy> crossed;
  InternalAPITypeConverter::NativeToManaged(element.get(), crossed);
  ASSERT_TRUE(crossed);
  EXPECT_EQ(std::type_index(testkit::typeOf(*crossed.get())), classFor(row.code));
  EXPECT_EQ(crossed->getNativeObjectAsCurveElem(), element.get());
}

INSTANTIATE_TEST_SUITE_P(EveryPairing, CurvePairing, ::testing::ValuesIn(pairings()));

TEST(CurveCustomCreator, NullGivesNullWithoutClassifying) {
  // Classifying would read through the pointer; under the sanitizers that read would be caught.
  EXPECT_FALSE(DB::CurveElem_CurveElement_CustomCreator(nullptr, false));
  // The ownership flag makes no difference to null: both values give an empty reference and no
  // exception.
  EXPECT_FALSE(DB::CurveElem_CurveElement_CustomCreator(nullptr, true));
}

// Both types would get a class of their own from a curve of kind 1, so the missing curve is what
// sends them to the plain curve element. A proxy is still made, unlike for a null element.
TEST(CurveCustomCreator, ElementWithoutGeometryCurveIsOfUnknownKind) {
  CurveElem model(CurveElementType::ModelCurve, nullptr);
  CurveElem detail(CurveElementType::DetailCurve, nullptr);
  EXPECT_EQ(CurveElementAPIType::getAPIType(&model), Code::CurveElement);
  EXPECT_EQ(CurveElementAPIType::getAPIType(&detail), Code::CurveElement);
  auto made = DB::CurveElem_CurveElement_CustomCreator(&model, false);
  ASSERT_TRUE(made);
  EXPECT_EQ(std::type_index(testkit::typeOf(*made.get())), std::type_index(typeid(DB::CurveElementProxy)));
}

TEST(CurveCustomCreator, ClassIsChosenAgainOnEachCrossing) {
  // One element crosses twice with its geometry swapped in between, from a line to an arc.
  CurveElem element(CurveElementType::ModelCurve, std::make_unique<GLine>());
  auto first = DB::CurveElem_CurveElement_CustomCreator(&element, false);
  element.setGeomCurve(std::make_unique<GArc>());
  auto second = DB::CurveElem_CurveElement_CustomCreator(&element, false);
  // The first proxy is examined after the swap and is still a line proxy: the class is fixed when
  // a proxy is made, and a later change of geometry shows just in the next one.
  EXPECT_TRUE(first.as<DB::ModelLineProxy>());
  EXPECT_TRUE(second.as<DB::ModelArcProxy>());
  // The two crossings give distinct proxies, so the second call did not hand back the object made
  // by the first.
  EXPECT_NE(first, second);
}

}  // namespace
