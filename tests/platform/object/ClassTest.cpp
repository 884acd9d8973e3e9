/*
 * Checks the run-time descriptions of classes: lookup by dotted name, creation from arguments,
 * base and interface queries, and property access by name. The small family of animals supplies
 * the cases, with a constructor signature declared once in the base class and property tables that
 * chain to those of the base. Tests reach a class through its type or its name and then compare
 * what the description reports with what the C++ declarations say.
 */
#include "platform/object/Class.h"

#include "platform/object/PropertyTable.h"
#include "support/Testing.h"

using namespace platform;

namespace zoo::inline pets {

class ITame : public virtual Object {};
class Diet : public virtual Object {};
class Hermit : public virtual Object {};

class Animal : public virtual Object {
public:
    using Constructor = void(std::string name, int& census);

    Animal(std::string name, int& census) : name(std::move(name)) { ++census; }

    const PropertyTable& propertyTable() const override
    {
        static const PropertyTable table{Object::propertyTable(), {field<&Animal::name>("name")}};
        return table;
    }

    std::string name;
};

class Cat : public Animal, public virtual ITame {
public:
    using Animal::Animal;

    static const Class& configurationType() { return classOf<Diet>(); }

    int lives() const { return _lives; }
    void setLives(int lives) { _lives = lives; }

    const PropertyTable& propertyTable() const override
    {
        // The parent table comes first, which is how a cat also answers to "name". Being static,
        // the table is built once and shared by all cats.
        static const PropertyTable table{Animal::propertyTable(), {property<&Cat::lives, &Cat::setLives>("lives")}};
        return table;
    }

private:
    int _lives = 9;
};

// Naming the class in a body that nothing calls must be enough for lookup by name to find it.
const Class& neverCalled()
{
    return classOf<Hermit>();
}

} // namespace zoo::inline pets

using namespace zoo;

namespace {

TEST(Class, IsFoundByItsDottedNameOnceMentionedAnywhere)
{
    ASSERT_NE(Class::find("zoo.pets.Hermit"), nullptr);
    // Lookup takes dots throughout, while the qualified name puts "::" before the class itself.
    EXPECT_EQ(Class::find("zoo.pets.Hermit")->qualifiedName(), "zoo.pets::Hermit");
    EXPECT_EQ(Class::find("zoo.pets.Unicorn"), nullptr);
    EXPECT_EQ(Class::of(*make<Diet>()), &classOf<Diet>());
}

TEST(Class, CreatesWithTheConstructorOfTheFamily)
{
    int census = 0;
    // The arguments follow the signature declared in Animal, which Cat inherits. The census goes
    // by reference, so the constructor's increment shows up here as 1.
    const Ref<Animal> animal = classOf<Cat>().create<Animal>("Tom", census);

    EXPECT_EQ(animal->name, "Tom");
    EXPECT_EQ(census, 1);
    EXPECT_TRUE(classOf<ITame>().isInstance(animal.get()));
    EXPECT_FALSE(classOf<Diet>().isInstance(animal.get()));
    // Calling without arguments does not fit the family's signature, and below, a Diet is no
    // Animal. Both must end in an error rather than a null reference.
    EXPECT_EQ(errorMessageOf([] { classOf<Cat>().create(); }), "Cannot create an instance of zoo.pets.Cat");
    EXPECT_THROW(classOf<Diet>().create<Animal>(), Error);
}

TEST(Class, KnowsItsBasesAndItsConfigurationType)
{
    EXPECT_TRUE(classOf<Cat>().derivesFrom(classOf<ITame>()));
    EXPECT_FALSE(classOf<Animal>().derivesFrom(classOf<Cat>()));
    EXPECT_EQ(classOf<Cat>().configurationType(), &classOf<Diet>());
    EXPECT_EQ(classOf<Animal>().configurationType(), nullptr);
}

TEST(PropertyTable, ReachesOwnAndInheritedPropertiesAndChecksTheirKind)
{
    int census = 0;
    Cat cat("Tom", census);
    const PropertyTable& table = cat.propertyTable();

    table.find("name")->set(cat, "Kit");
    table.find("lives")->set(cat, 3);
    EXPECT_EQ(cat.name, "Kit");
    EXPECT_EQ(table.find("lives")->get(cat), 3);
    EXPECT_EQ(table.find("wings"), nullptr);
    EXPECT_THROW(table.find("lives")->set(cat, "many"), Error);
}

} // namespace
