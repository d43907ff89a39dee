/*
 * Races the first uses of a type from 12 threads and checks that they all end up with one type
 * object. A latch releases the threads together, each writes only its own slots of a shared
 * vector, and the main thread compares the slots after joining.
 */
#include <clr/Activator.h>
#include <clr/Type.h>

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

namespace registration_samples {
class Owner : public clr::Object {};
class Raced : public clr::Object {
 public:
  Raced() = default;
  explicit Raced(const clr::Ref<Owner>& o) : owner(o) {}
  clr::Ref<Owner> owner;
};
class RacedDerived final : public Raced {
 public:
  using BaseType = Raced;
};
// Asked for by GetType() and typeOf<> at the same time.
class Contested : public clr::Object {};
class ContestedDerived final : public Contested {};
}  // namespace registration_samples

namespace {

using namespace registration_samples;
using clr::Ref;
using clr::Type;

TEST(TypeRegistration, ConcurrentTypeofRegistrationAndCreationAgree) {
  constexpr int threads = 12;
  std::latch go(threads);
  std::vector<const Type*> seen(threads * 3);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    // The index is captured by value because the loop goes on changing it. Slots need no lock:
    // thread 5, for example, writes only 15, 16 and 17 of the 36.
    workers.emplace_back([&, t] {
      go.arrive_and_wait();
      if (t % 2 == 0) {
        seen[t * 3] = clr::typeOf<Raced>().get();
      } else {
        seen[t * 3] = clr::gcnew<Raced>()->GetType().get();
      }
      // All the threads register the same two constructors, so repeated registration must leave
      // creation working.
      Type::RegisterConstructor<Raced, Ref<Owner>>();
      Type::RegisterConstructor<Raced>();
      Ref<Owner> owner = clr::gcnew<Owner>();
      Ref<Raced> made = clr::Activator::CreateInstance(clr::typeOf<Raced>(), {owner}).as<Raced>();
      // A matching owner proves that the one-argument constructor ran, since the default one
      // leaves it unset.
      EXPECT_TRUE(made && made->owner == owner);
      seen[t * 3 + 1] = made->GetType().get();
      seen[t * 3 + 2] = clr::typeOf<RacedDerived>()->get_BaseType().get();
    });
  }
  for (std::thread& w : workers) w.join();
  for (const Type* t : seen) EXPECT_EQ(t, clr::typeOf<Raced>().get());
}

TEST(TypeRegistration, GetTypeRacingTypeofYieldsOneTypeThatKnowsTheClassTree) {
  constexpr int threads = 12;
  std::latch go(threads);
  std::vector<Ref<Type>> seen(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      // Created before the latch, so that the threads race on asking for the type and not on
      // allocation.
      Ref<Contested> obj = clr::gcnew<Contested>();
      go.arrive_and_wait();
      seen[t] = t % 2 == 0 ? obj->GetType() : clr::typeOf<Contested>();
      (void)seen[t]->IsInstanceOfType(obj);
      (void)seen[t]->get_BaseType();
    });
  }
  for (std::thread& w : workers) w.join();
  for (const Ref<Type>& t : seen) EXPECT_EQ(t, clr::typeOf<Contested>());
  EXPECT_TRUE(clr::typeOf<Contested>()->IsInstanceOfType(clr::gcnew<ContestedDerived>()));
}

}  // namespace
