/*
 * Checks how documents own and number their elements, and how the application owns its documents
 * and the hospice of discarded objects. CountedElement keeps a live count and can ask its document
 * about its own id while dying, which shows in what order deletion proceeds. Weak links are read
 * before and after their targets go. Between them the fixtures check in TearDown, after the locals
 * of a test are destroyed, that no counted element or registered application remains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include <basekit/Referenceable.h>
#include <zarpodb/ADocument.h>
#include <zarpodb/DBView.h>
#include <zarpodb/Element.h>
#include <zarpodb/ElementType.h>
#include <zarpodb/GeomRef.h>
#include <zarpodb/ZarpoApplication.h>

#include "HospiceEntries.h"

namespace {

// Counts live instances, and records what its document answers for its id while it dies.
class CountedElement : public Element {
 public:
  static inline int s_live = 0;
  CountedElement() { ++s_live; }
  ~CountedElement() override {
    --s_live;
    // getDocument() and getId() are usable here because the Element part is destroyed only after
    // this body. Tests that leave m_stillFound null skip the query.
    if (m_stillFound) *m_stillFound = getDocument()->getElement(getId()) != nullptr;
  }
  bool* m_stillFound = nullptr;
};

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { CountedElement::s_live = 0; }
  void TearDown() override { EXPECT_EQ(CountedElement::s_live, 0); }
};

TEST_F(DocumentTest, ElementsGetIncreasingIdsAndAreFoundByThem) {
  ADocument doc(AString("Project"));
  Element* a = doc.create<CountedElement>();
  ElementType* type = doc.create<ElementType>();
  DBView* view = doc.create<DBView>(AString("Level 1"));

  // One counter numbers elements of different classes in creation order, starting at 1 when no
  // first id is given.
  EXPECT_EQ(a->getId(), ElementId(1));
  EXPECT_EQ(type->getId(), ElementId(2));
  EXPECT_EQ(view->getId(), ElementId(3));
  EXPECT_EQ(doc.getElement(ElementId(1)), a);
  EXPECT_EQ(doc.getElement(ElementId(3)), view);
  EXPECT_EQ(view->getDocument(), &doc);
  EXPECT_EQ(view->getName(), AString("Level 1"));
  EXPECT_EQ(doc.getElementCount(), 3);
  EXPECT_EQ(doc.getTitle(), AString("Project"));
}

TEST_F(DocumentTest, UnknownIdsFindNothing) {
  ADocument doc;
  doc.create<Element>();
  // Covers ids below the first, the one just past it, and one beyond 32 bits: 1 << 40 cut to 32
  // bits would be 0.
  for (int64_t id : {int64_t(-1), int64_t(0), int64_t(2), int64_t(1) << 40})
    EXPECT_EQ(doc.getElement(ElementId(id)), nullptr) << id;
  EXPECT_EQ(doc.getElement(ElementId()), nullptr);
}

TEST_F(DocumentTest, IdsStartAtTheFirstIdAndAreNeverReused) {
  ADocument doc(AString("Start"), 100);
  const ElementId first = doc.addElement(std::make_unique<Element>());
  EXPECT_EQ(first, ElementId(100));
  ASSERT_TRUE(doc.deleteElement(first));
  // The document is empty again here, yet the next id is 101, not the freed 100, so an old id
  // cannot come to mean a different element.
  EXPECT_EQ(doc.addElement(std::make_unique<Element>()), ElementId(101));
  EXPECT_EQ(doc.getElement(first), nullptr);
}

TEST_F(DocumentTest, DeleteElementDestroysItOutsideTheDocument) {
  ADocument doc;
  auto* e = doc.create<CountedElement>();
  // Starts true so that the later false proves the destructor ran its lookup and found nothing.
  bool stillFound = true;
  e->m_stillFound = &stillFound;
  const ElementId id = e->getId();

  EXPECT_TRUE(doc.deleteElement(id));
  EXPECT_EQ(CountedElement::s_live, 0);
  EXPECT_FALSE(stillFound) << "the document still answered the element's id during its destruction";
  EXPECT_EQ(doc.getElement(id), nullptr);
  EXPECT_FALSE(doc.deleteElement(id));
  EXPECT_EQ(doc.getElementCount(), 0);
}

TEST_F(DocumentTest, NullElementIsRefused) {
  ADocument doc;
  EXPECT_THROW(doc.addElement(nullptr), std::invalid_argument);
  EXPECT_EQ(doc.getElementCount(), 0);
}

TEST_F(DocumentTest, DocumentDestroysItsElements) {
  {
    ADocument doc;
    for (int i = 0; i < 4; ++i) doc.create<CountedElement>();
    EXPECT_EQ(CountedElement::s_live, 4);
  }
  EXPECT_EQ(CountedElement::s_live, 0);
}

TEST_F(DocumentTest, IterationIsInIdOrder) {
  ADocument doc;
  std::vector<Element*> made;
  for (int i = 0; i < 4; ++i) made.push_back(doc.create<Element>());
  // Deletes id 2 from the middle; erasing the same position from the expected list leaves ids 1, 3
  // and 4.
  doc.deleteElement(made[1]->getId());
  made.erase(made.begin() + 1);

  std::vector<Element*> seen(doc.begin(), doc.end());
  EXPECT_EQ(seen, made);
  EXPECT_EQ(doc.getElementIds(), (std::vector<ElementId>{ElementId(1), ElementId(3), ElementId(4)}));
}

// A link watches the element's referenceable part; for views that part does not start the
// object, so reading it back must undo the adjustment.
TEST_F(DocumentTest, WeakLinkReadsNullOnceElementIsDeleted) {
  ADocument doc;
  Element* element = doc.create<CountedElement>();
  DBView* view = doc.create<DBView>();
  ProxyLink elementLink(element->asReferenceableClass());
  ProxyLink viewLink(view->asReferenceableClass());
  // Guards the test itself: if the referenceable part started the view, the cast back below would
  // need no adjustment and prove nothing.
  ASSERT_NE(static_cast<void*>(static_cast<ReferenceableClass*>(view)), static_cast<void*>(view));

  EXPECT_EQ(elementLink.ptr(), static_cast<ReferenceableClass*>(element));
  EXPECT_EQ(static_cast<DBView*>(viewLink.ptr()), view);

  doc.deleteElement(element->getId());
  EXPECT_EQ(elementLink.ptr(), nullptr);
  EXPECT_NE(viewLink.ptr(), nullptr);
  doc.deleteElement(view->getId());
  EXPECT_EQ(viewLink.ptr(), nullptr);
}

TEST_F(DocumentTest, RuntimeClassesNameTheMostDerivedClass) {
  ADocument doc;
  // All three are held as Element pointers, so the names must come from the object's class rather
  // than the pointer's.
  Element* element = doc.create<Element>();
  Element* type = doc.create<ElementType>();
  Element* view = doc.create<DBView>();

  EXPECT_STREQ(element->getRuntimeClass()->getClassPersistentName(), "Element");
  EXPECT_STREQ(type->getRuntimeClass()->getClassPersistentName(), "ElementType");
  EXPECT_STREQ(view->getRuntimeClass()->getClassPersistentName(), "DBView");
  EXPECT_STREQ(doc.getRuntimeClass()->getClassPersistentName(), "ADocument");
  EXPECT_EQ(view->getRuntimeClass()->getBaseClass(), Element::s_GetARunTimeClass());
  EXPECT_EQ(Element::s_GetARunTimeClass()->getBaseClass(), AObject::s_GetARunTimeClass());
  EXPECT_TRUE(type->isKindOf(Element::s_GetARunTimeClass()));
  // Kinship runs upward only: siblings do not match, and neither does a base element asked about a
  // derived class.
  EXPECT_FALSE(type->isKindOf(DBView::s_GetARunTimeClass()));
  EXPECT_FALSE(element->isKindOf(ElementType::s_GetARunTimeClass()));
}

TEST(GeomRefTest, CopiesCompareByElementAndIndex) {
  const GeomRef empty;
  EXPECT_TRUE(empty.isEmpty());
  const GeomRef a(ElementId(7), 2);
  GeomRef b = a;
  EXPECT_EQ(a, b);
  EXPECT_FALSE(b.isEmpty());
  // Changes one part at a time, so a comparison that ignored either the index or the element would
  // fail here.
  EXPECT_NE(a, GeomRef(ElementId(7), 3));
  EXPECT_NE(a, GeomRef(ElementId(8), 2));
  b = empty;
  EXPECT_TRUE(b.isEmpty());
}

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // create() throws while an application is registered, so one left over from an earlier test
    // would spoil this one.
    ASSERT_EQ(ZarpoApplication::getApplication_(), nullptr);
    TestPayload::s_live = 0;
  }
  void TearDown() override { EXPECT_EQ(ZarpoApplication::getApplication_(), nullptr); }
};

TEST_F(ApplicationTest, OneApplicationAtATime) {
  {
    auto app = ZarpoApplication::create();
    EXPECT_EQ(ZarpoApplication::getApplication_(), app.get());
    EXPECT_THROW(ZarpoApplication::create(), std::logic_error);
    EXPECT_EQ(ZarpoApplication::getApplication_(), app.get())
        << "a refused create unregistered the application";
  }
  EXPECT_EQ(ZarpoApplication::getApplication_(), nullptr);
  // Works because the first application unregistered itself at the end of its scope. The argument
  // becomes the hospice capacity.
  auto again = ZarpoApplication::create(3);
  EXPECT_EQ(again->getDiscardedObjectsHospice().getCapacity(), 3);
}

TEST_F(ApplicationTest, OwnsItsDocuments) {
  // This fixture does not reset the element counter in SetUp, so the test does.
  CountedElement::s_live = 0;
  {
    auto app = ZarpoApplication::create();
    ADocument* a = app->newDocument(AString("A"));
    ADocument* b = app->newDocument(AString("B"));
    a->create<CountedElement>();
    b->create<CountedElement>();
    EXPECT_EQ(app->getDocumentCount(), 2);
    EXPECT_EQ(app->getDocument(1), b);
    EXPECT_EQ(app->getDocument(2), nullptr);
    EXPECT_EQ(app->getDocument(-1), nullptr);

    ADocument stranger;
    EXPECT_FALSE(app->closeDocument(&stranger));
    // Destroys a together with its element, taking the live count from 2 to 1, and b moves from
    // index 1 to 0.
    EXPECT_TRUE(app->closeDocument(a));
    EXPECT_EQ(CountedElement::s_live, 1);
    EXPECT_EQ(app->getDocument(0), b);
  }
  EXPECT_EQ(CountedElement::s_live, 0);
}

// The hospice drains after the application is gone, so an object dying there finds no
// application to release further objects into.
TEST_F(ApplicationTest, DestructionDrainsTheHospiceAfterUnregistering) {
  struct Witness : TestPayload {
    // Points outside the object, because the answer is read after the witness has died.
    bool* appGone;
    explicit Witness(bool* g) : appGone(g) {}
    ~Witness() override { *appGone = ZarpoApplication::getApplication_() == nullptr; }
  };
  bool appGone = false;
  {
    auto app = ZarpoApplication::create();
    // The hospice now owns the witness and keeps it alive, so its destructor runs when the hospice
    // drains.
    app->getDiscardedObjectsHospice().addOne<TestPayload>(new Witness(&appGone));
    EXPECT_EQ(TestPayload::s_live, 1);
  }
  EXPECT_EQ(TestPayload::s_live, 0);
  EXPECT_TRUE(appGone);
}

// ---- Document links ---------------------------------------------------------------------------

// A link reads its document back (its referenceable part does not start the object) until the
// document goes, closed by the application or destroyed directly.
TEST_F(DocumentTest, DocumentLinkReadsNullOnceTheDocumentIsGone) {
  EXPECT_EQ(DocumentLink().get(), nullptr);
  EXPECT_EQ(DocumentLink(nullptr).get(), nullptr);

  auto direct = std::make_unique<ADocument>();
  const DocumentLink directLink(direct.get());
  EXPECT_EQ(directLink.get(), direct.get());
  direct.reset();
  EXPECT_EQ(directLink.get(), nullptr);

  const std::unique_ptr<ZarpoApplication> app = ZarpoApplication::create();
  ADocument* closed = app->newDocument();
  const DocumentLink closedLink(closed);
  // Made while the document is alive; the copy has to watch the document itself, as closing must
  // turn both links null.
  const DocumentLink copy = closedLink;
  ASSERT_TRUE(app->closeDocument(closed));
  EXPECT_EQ(closedLink.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);
}

}  // namespace
