#include <clr/Activator.h>
#include <clr/Exception.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace activator_samples {

using clr::Ref;

class Animal : public clr::Object {};
class Dog : public Animal {
 public:
  using BaseType = Animal;
};
class Car : public clr::Object {};
class IEngine : public virtual clr::Object {};
class Diesel final : public IEngine {};

// Records which constructor the binder chose.
class Target final : public clr::Object {
 public:
  Target() : chosen("()") {}
  explicit Target(const Ref<Animal>& a) : chosen("(Animal)"), arg(a) {}
  explicit Target(const Ref<Dog>& d) : chosen("(Dog)"), arg(d) {}
  explicit Target(const Ref<Car>& c) : chosen("(Car)"), arg(c) {}
  explicit Target(double v) : chosen("(double)"), number(v) {}
  // The integer is stored as a double so that one field can hold the value from either numeric
  // constructor.
  Target(const Ref<Animal>& a, int64_t n)
      : chosen("(Animal,int64)"), arg(a), number(static_cast<double>(n)) {}
  explicit Target(const Ref<IEngine>& e) : chosen("(IEngine)"), arg(e) {}

  // The test compares these three fields with the case. A constructor without a reference
  // parameter leaves arg null, and one without a numeric parameter leaves number at 0.
  std::string chosen;
  Ref<clr::Object> arg;
  double number = 0;
};

// One constructor throws a clr exception and the other a plain C++ one, because both kinds have to
// arrive wrapped.
class Exploder final : public clr::Object {
 public:
  explicit Exploder(const Ref<Animal>&) { throw clr::InvalidOperationException(clr::str("boom")); }
  explicit Exploder(const Ref<Car>&) { throw std::runtime_error("native boom"); }
};

// C++ gives this class a default constructor, but it is never registered, so the activator must
// report it as missing.
class Unregistered final : public clr::Object {};

// The shape of a point-location strategy: made with its owner as the only argument.
class Location : public clr::Object {};
class PointLocation final : public Location {
 public:
  using BaseType = Location;
};
class Strategy final : public clr::Object {
 public:
  explicit Strategy(const Ref<Location>& owner) : owner(owner) {}
  Ref<Location> owner;
};

void registerSamples() {
  // The static initialiser runs the lambda once per process, so each test can call this function
  // without registering everything again.
  static const bool once = [] {
    using clr::Type;
    Type::RegisterConstructor<Target>();
    Type::RegisterConstructor<Target, Ref<Animal>>();
    Type::RegisterConstructor<Target, Ref<Dog>>();
    Type::RegisterConstructor<Target, Ref<Car>>();
    Type::RegisterConstructor<Target, double>();
    Type::RegisterConstructor<Target, Ref<Animal>, int64_t>();
    Type::RegisterConstructor<Target, Ref<IEngine>>();
    Type::RegisterConstructor<Target, Ref<Dog>>();  // again: no second candidate
    Type::RegisterConstructor<Exploder, Ref<Animal>>();
    Type::RegisterConstructor<Exploder, Ref<Car>>();
    Type::RegisterConstructor<Strategy, Ref<Location>>();
    return true;
  }();
  (void)once;
}

}  // namespace activator_samples

using namespace activator_samples;
using clr::Activator;
using clr::gcnew;
using clr::Ref;
using clr::typeOf;

namespace {

struct BindCase {
  const char* label;
  // A function rather than a finished list, so that the argument objects are made when the test
  // runs and not when the cases are listed.
  std::vector<Ref<clr::Object>> (*args)();
  const char* chosen;
  double number;
};

// googletest finds this overload by its argument type and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const BindCase& c, std::ostream* os) {
  *os << c.label;
}

class ActivatorBinds : public testing::TestWithParam<BindCase> {
 protected:
  void SetUp() override { registerSamples(); }
};

TEST_P(ActivatorBinds, TheMostSpecificFittingConstructor) {
  const BindCase& c = GetParam();
  std::vector<Ref<clr::Object>> args = c.args();
  Ref<clr::Object> made = Activator::CreateInstance(typeOf<Target>(), args);
  Ref<Target> t = made.as<Target>();
  ASSERT_TRUE(t);
  EXPECT_EQ(made->GetType(), typeOf<Target>());
  EXPECT_EQ(t->chosen, c.chosen);
  EXPECT_EQ(t->number, c.number);
  if (!args.empty()) {
    EXPECT_EQ(t->arg, args[0].is<clr::Box<double>>() ? nullptr : args[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivatorBinds,
    testing::Values(
        BindCase{"NoArguments", [] { return std::vector<Ref<clr::Object>>{}; }, "()", 0},
        BindCase{"DerivedArgumentPrefersDerivedParameter",
                 [] { return std::vector<Ref<clr::Object>>{gcnew<Dog>()}; }, "(Dog)", 0},
        BindCase{"BaseArgument", [] { return std::vector<Ref<clr::Object>>{gcnew<Animal>()}; }, "(Animal)",
                 0},
        BindCase{"UnrelatedClass", [] { return std::vector<Ref<clr::Object>>{gcnew<Car>()}; }, "(Car)", 0},
        BindCase{"Interface", [] { return std::vector<Ref<clr::Object>>{gcnew<Diesel>()}; }, "(IEngine)", 0},
        BindCase{"BoxedValue", [] { return std::vector<Ref<clr::Object>>{clr::box(2.5)}; }, "(double)", 2.5},
        BindCase{"ArityChoosesAndValueUnboxes",
                 [] {
                   // Two arguments leave only the (Animal, int64) constructor. The Dog is accepted
                   // as an Animal, and the boxed 7 is unboxed into number.
                   return std::vector<Ref<clr::Object>>{gcnew<Dog>(), clr::box(int64_t{7})};
                 },
                 "(Animal,int64)", 7},
        BindCase{"NullFitsReferenceParameter",
                 [] {
                   // A lone null would be ambiguous, but here the argument count leaves a single
                   // candidate, so null is accepted for the Animal.
                   return std::vector<Ref<clr::Object>>{nullptr, clr::box(int64_t{3})};
                 },
                 "(Animal,int64)", 3},
        BindCase{"NullGivesValueParameterItsDefault",
                 [] {
                   // A value parameter cannot hold null, so it receives 0 instead of causing a
                   // refusal.
                   return std::vector<Ref<clr::Object>>{gcnew<Animal>(), nullptr};
                 },
                 "(Animal,int64)", 0}),
    [](const testing::TestParamInfo<BindCase>& i) { return i.param.label; });

// Missing means that no constructor fits the arguments. Ambiguous means that several fit and none
// is more specific than all the others.
enum class Failure { Missing, Ambiguous };

struct FailCase {
  const char* label;
  std::vector<Ref<clr::Object>> (*args)();
  Failure failure;
};

void PrintTo(const FailCase& c, std::ostream* os) {
  *os << c.label;
}

class ActivatorRefuses : public testing::TestWithParam<FailCase> {
 protected:
  void SetUp() override { registerSamples(); }
};

TEST_P(ActivatorRefuses, ArgumentsThatNoSingleConstructorFits) {
  const FailCase& c = GetParam();
  try {
    Activator::CreateInstance(typeOf<Target>(), c.args());
    FAIL() << "no exception";
  } catch (const clr::MissingMethodException& e) {
    EXPECT_EQ(c.failure, Failure::Missing);
    EXPECT_EQ(e.get_Message()->ToUtf8(), "Constructor on type 'activator_samples.Target' not found.");
  } catch (const clr::AmbiguousMatchException&) {
    EXPECT_EQ(c.failure, Failure::Ambiguous);
  }
}

// The boxed int 3 is refused although Target has a double constructor: a boxed value is not
// converted to another numeric type.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivatorRefuses,
    testing::Values(
        // null fits (Animal), (Dog), (Car), (double) and (IEngine); (Dog) beats only (Animal).
        FailCase{"NullAmongUnrelatedParameters", [] { return std::vector<Ref<clr::Object>>{nullptr}; },
                 Failure::Ambiguous},
        FailCase{"ValueOfAnotherType", [] { return std::vector<Ref<clr::Object>>{clr::box(3)}; },
                 Failure::Missing},
        FailCase{"ObjectIsNoAnimal", [] { return std::vector<Ref<clr::Object>>{gcnew<clr::Object>()}; },
                 Failure::Missing},
        FailCase{"SecondArgumentDoesNotFit",
                 [] {
                   // The first Dog fits the Animal parameter, but the second is no int64, and one
                   // misfit rules the constructor out.
                   return std::vector<Ref<clr::Object>>{gcnew<Dog>(), gcnew<Dog>()};
                 },
                 Failure::Missing},
        FailCase{"NoConstructorOfThatArity",
                 [] {
                   // Null fits every kind of parameter, so only the count can cause the refusal
                   // here: no constructor of Target takes three.
                   return std::vector<Ref<clr::Object>>{nullptr, nullptr, nullptr};
                 },
                 Failure::Missing}),
    [](const testing::TestParamInfo<FailCase>& i) { return i.param.label; });

TEST(Activator, NullTypeIsAnArgumentNullExceptionNamingType) {
  try {
    Activator::CreateInstance(nullptr, {});
    FAIL() << "no exception";
  } catch (const clr::ArgumentNullException& e) {
    ASSERT_TRUE(e.get_ParamName());
    EXPECT_EQ(e.get_ParamName()->ToUtf8(), "type");
  }
}

TEST(Activator, ClassWithoutRegisteredConstructorIsMissingMethodNamingTheType) {
  try {
    Activator::CreateInstance(typeOf<Unregistered>());
    FAIL() << "no exception";
  } catch (const clr::MissingMethodException& e) {
    EXPECT_EQ(e.get_Message()->ToUtf8(), "Constructor on type 'activator_samples.Unregistered' not found.");
  }
}

TEST(Activator, ThrowingConstructorIsWrappedWithTheOriginalAsInner) {
  registerSamples();
  try {
    Activator::CreateInstance(typeOf<Exploder>(), {gcnew<Animal>()});
    FAIL() << "no exception";
  } catch (const clr::TargetInvocationException& e) {
    ASSERT_TRUE(e.get_InnerException());
    try {
      std::rethrow_exception(e.get_InnerException());
    } catch (const clr::InvalidOperationException& inner) {
      EXPECT_EQ(inner.get_Message()->ToUtf8(), "boom");
    }
  }
  try {
    Activator::CreateInstance(typeOf<Exploder>(), {gcnew<Car>()});
    FAIL() << "no exception";
  } catch (const clr::TargetInvocationException& e) {
    try {
      std::rethrow_exception(e.get_InnerException());
    } catch (const std::runtime_error& inner) {
      EXPECT_STREQ(inner.what(), "native boom");
    }
  }
}

TEST(Activator, StrategyReceivesItsDerivedOwner) {
  registerSamples();
  Ref<PointLocation> owner = gcnew<PointLocation>();
  Ref<Strategy> s = Activator::CreateInstance(typeOf<Strategy>(), {owner}).as<Strategy>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->owner, owner);
}

}  // namespace
