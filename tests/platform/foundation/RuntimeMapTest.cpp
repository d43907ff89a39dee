/*
 * Checks the process-wide map from native runtime classes to object creators, which
 * InternalAPIMapsInitializer fills. Two specialisations of the member template getAPIObjectCreator
 * reach the private map: one searches with find and reports what it saw, the other uses operator[]
 * and so leaves a null entry for an absent key. The map is shared by all tests, so those that
 * register a creator use an element class of their own.
 */
#include <foundation/InternalAPITypeMap.h>

#include "LoadTimeRegistrar.h"

#include <basekit/AObject.h>
#include <clr/Exception.h>
#include <clr/Type.h>
#include <crs/Map.h>

#include <gtest/gtest.h>

// The runtime reaches the map's private accessors through getAPIObjectCreator<T>; the tests do
// the same with a specialisation of their own, which reads without inserting.
struct RuntimeMapProbe {
  // The key is the input; the specialisation below fills in the other fields.
  const ARuntimeClass* key = nullptr;
  void* map = nullptr;
  const ARuntimeClass* root = nullptr;
  bool present = false;
};

// A specialisation of a member template has the class's own access to private members. It must be
// declared before the first call that would instantiate the general template, so it stands above
// probe and creatorOf.
template <>
APIObjectCreator InternalAPIObjectRuntimeMap::getAPIObjectCreator<RuntimeMapProbe>(RuntimeMapProbe* probe) {
  probe->map = getObjectRuntimeMap();
  probe->root = getAObjectRuntimeClass();
  const auto& map = *static_cast<const crs::Map<const ARuntimeClass*, APIObjectCreator>*>(probe->map);
  // Without a tree there is nothing to search, so the lookup stops before _tree() and present
  // keeps its false.
  if (!map._initialized()) return nullptr;
  auto it = map._tree().find(probe->key);
  // Separates an absent key from one stored with a null creator; the returned pointer is null in
  // both cases.
  probe->present = it != map._tree().end();
  return probe->present ? it->second : nullptr;
}

// Stands for a lookup that left a null entry behind.
struct RuntimeMapNullEntry {
  const ARuntimeClass* key;
};
template <>
APIObjectCreator InternalAPIObjectRuntimeMap::getAPIObjectCreator<RuntimeMapNullEntry>(
    RuntimeMapNullEntry* visit) {
  auto& map = *static_cast<crs::Map<const ARuntimeClass*, APIObjectCreator>*>(getObjectRuntimeMap());
  // operator[] inserts an absent key with a null value, which is the state the registration test
  // needs.
  return map[visit->key];
}

namespace {

RuntimeMapProbe probe(const ARuntimeClass* rc) {
  RuntimeMapProbe p;
  p.key = rc;
  InternalAPIObjectRuntimeMap::getAPIObjectCreator(&p);
  return p;
}
// Gives null for an absent key and for a null entry alike; use probe where the difference matters.
APIObjectCreator creatorOf(const ARuntimeClass* rc) {
  RuntimeMapProbe p;
  p.key = rc;
  return InternalAPIObjectRuntimeMap::getAPIObjectCreator(&p);
}

class MapElement : public AObject {
  A_DECLARE_RUNTIME_CLASS(MapElement)
};
class VisitedElement : public AObject {
  A_DECLARE_RUNTIME_CLASS(VisitedElement)
};
class ConflictElement : public AObject {
  A_DECLARE_RUNTIME_CLASS(ConflictElement)
};

// Neither this function nor makeB is called here. The tests compare their addresses, so the two
// must stay distinct functions.
clr::Ref<clr::Object> makeA(void*, bool) {
  return clr::gcnew<clr::Object>();
}
clr::Ref<clr::Object> makeB(void*, bool) {
  return nullptr;
}

A_DEFINE_RUNTIME_CLASS(MapElement, AObject);
A_DEFINE_RUNTIME_CLASS(VisitedElement, AObject);
A_DEFINE_RUNTIME_CLASS(ConflictElement, AObject);

using Kind = InternalAPIMapsInitializer::Registration::Kind;

TEST(RuntimeMap, IsOneMapForTheProcessWithTheRootRecord) {
  // A null key is enough here, because map and root are filled in before the lookup starts.
  const RuntimeMapProbe a = probe(nullptr);
  const RuntimeMapProbe b = probe(MapElement::s_GetARunTimeClass());
  EXPECT_NE(a.map, nullptr);
  EXPECT_EQ(a.map, b.map);
  EXPECT_EQ(a.root, AObject::s_GetARunTimeClass());
}

// Another library's static initialisers registered before main, into the same map.
TEST(RuntimeMap, HoldsWhatAnotherLibraryRegisteredAtLoad) {
  EXPECT_EQ(creatorOf(RegistrarElement::s_GetARunTimeClass()), registrar::creator());
  EXPECT_EQ(InternalAPITypeMaps::nativeClassOf(clr::typeOf<RegistrarElementProxy>()),
            RegistrarElement::s_GetARunTimeClass());
  const auto log = InternalAPIMapsInitializer::registrationsForTests();
  ASSERT_GE(log.size(), 2u);
  // Fixed positions work only while the other library's initialisers are the first to reach the
  // log; entries added later by tests do not disturb them.
  EXPECT_EQ(log[0], (InternalAPIMapsInitializer::Registration{Kind::Creator, "RegistrarElement", ""}));
  EXPECT_EQ(log[1].kind, Kind::TypeToNativeClass);
  EXPECT_EQ(log[1].value, "RegistrarElement");
}

TEST(RuntimeMap, InitializerRegistersTheCreatorOnce) {
  // The test needs MapElement to be unregistered at this point, so no other test may register it.
  ASSERT_FALSE(probe(MapElement::s_GetARunTimeClass()).present);
  InternalAPIMapsInitializer init(MapElement::s_GetARunTimeClass(), &makeA);
  EXPECT_EQ(creatorOf(MapElement::s_GetARunTimeClass()), &makeA);
  // The same registration again changes nothing; a different creator is refused.
  EXPECT_NO_THROW(InternalAPIMapsInitializer(MapElement::s_GetARunTimeClass(), &makeA));
  EXPECT_THROW(InternalAPIMapsInitializer(MapElement::s_GetARunTimeClass(), &makeB),
               clr::InvalidOperationException);
  EXPECT_EQ(creatorOf(MapElement::s_GetARunTimeClass()), &makeA);
}

// A null creator counts as not yet registered, so a real one may replace it, whereas replacing
// makeA by makeB above is refused.
TEST(RuntimeMap, RegistrationFillsANullEntryThatALookupLeft) {
  auto* rc = VisitedElement::s_GetARunTimeClass();
  RuntimeMapNullEntry visit{rc};
  EXPECT_EQ(InternalAPIObjectRuntimeMap::getAPIObjectCreator(&visit), nullptr);
  // The creator just read was null either way; this proves that the key is really stored.
  ASSERT_TRUE(probe(rc).present);
  InternalAPIMapsInitializer init(rc, &makeB);
  EXPECT_EQ(creatorOf(rc), &makeB);
}

TEST(RuntimeMap, RefusesNullsAndLeavesTheMapUnchanged) {
  const auto logBefore = InternalAPIMapsInitializer::registrationsForTests();
  EXPECT_THROW(InternalAPIMapsInitializer(nullptr, &makeA), clr::InvalidOperationException);
  EXPECT_THROW(InternalAPIMapsInitializer(ConflictElement::s_GetARunTimeClass(), nullptr),
               clr::InvalidOperationException);
  // The probe reads without inserting, so these checks cannot themselves create the entries they
  // look for.
  EXPECT_FALSE(probe(nullptr).present);
  EXPECT_FALSE(probe(ConflictElement::s_GetARunTimeClass()).present);
  EXPECT_EQ(InternalAPIMapsInitializer::registrationsForTests(), logBefore);
}

}  // namespace
