/*
 * Starts the services with lists of model entries and checks how the factory turns them into
 * models. The sample models write their setup calls into a shared static list, so the order can be
 * read back afterwards. A second test checks the message for each entry whose type leads to no
 * class.
 */
#include "framework/mvc/ModelFactory.h"
#include "framework/IInitializable.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/mvc/ISceneModel.h"
#include "platform/object/PropertyTable.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;

namespace samples {

struct PlainModel : virtual IModel {
    const PropertyTable& propertyTable() const override
    {
        static const PropertyTable table{Object::propertyTable(), {field<&PlainModel::size>("size")}};
        return table;
    }

    int size = 0;
};

struct CuriousModel : virtual IModel, virtual IConfigurable, virtual IInitializable {
    void configure(const Value& entry) override
    {
        name = entry["name"].asText();
        note("configure");
    }

    void initialize(const Value& /*data*/) override { note("initialize"); }
    void deinitialize() override {}
    void note(const std::string& step) const
    {
        // The suffix tells whether the lookup already finds a PlainModel while setup is still
        // going on.
        steps.push_back(step + ' ' + name + (ModelFactory::getModel<PlainModel>() ? " finds" : ""));
    }

    std::string name;
    static inline std::vector<std::string> steps;
};

} // namespace samples

using samples::CuriousModel;
using samples::PlainModel;

TEST(ModelFactory, SetsUpEveryModelInOrderBeforeItInitialisesAny)
{
    TestHost host;
    startServices(host, {{"models", Array{Record{{"type", classOf<CuriousModel>()}, {"name", "a"}},
                                          Record{{"type", classOf<PlainModel>()}, {"size", 3}},
                                          Record{{"type", "samples.CuriousModel"}, {"name", "b"}}}}});

    // Entry a is configured before the plain model exists, so only its first step lacks the
    // suffix. When b is configured the plain model is there, and initialising starts only after
    // the last entry has been configured.
    EXPECT_THAT(CuriousModel::steps,
                testing::ElementsAre("configure a", "configure b finds", "initialize a finds", "initialize b finds"));
    // Two models fit this type, and the lookup gives the one from the earlier entry.
    EXPECT_EQ(ModelFactory::getModel<CuriousModel>()->name, "a");
    EXPECT_EQ(ModelFactory::getModel<PlainModel>()->size, 3);
    EXPECT_EQ(ModelFactory::getModel<ISceneModel>(), nullptr);
    EXPECT_EQ(ModelFactory::componentContainer->stage(), &host.stage());
}

TEST(ModelFactory, RefusesAnEntryThatNamesNoClass)
{
    TestHost host;
    const std::pair<Value, std::string> cases[] = {
        {"no.Such", "Unknown type: no.Such"}, {5, "Invalid model type: 5"}, {{}, "Invalid model type: null"}};
    for (const auto& [type, message] : cases) {
        const Record configuration{{"models", Array{Record{{"type", type}}}}};
        EXPECT_EQ(errorMessageOf([&] { startServices(host, configuration); }), message);
    }
}
