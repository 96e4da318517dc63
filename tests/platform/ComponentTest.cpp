/*
 * Checks how owned components are freed, told that they are loaded, and moved between owners. A
 * probe class writes its destructor and Loaded calls to one shared log, which the first test
 * clears before each phase and compares in exact order.
 */
#include "platform/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Log;

class TProbe : public TComponent {
public:
    TProbe(TComponent* AOwner, std::string AName) : TComponent(AOwner)
    {
        SetName(std::move(AName));
    }
    ~TProbe() override { Log.push_back("free " + Name()); }
    void Loaded() override { Log.push_back("loaded " + Name()); }
};

} // namespace

TEST(Component, OwnerFreesOwnedOnceAndLoadedRunsInCreationOrder)
{
    Log.clear();
    auto* Form = new TProbe(nullptr, "form");
    new TProbe(Form, "a");
    auto* B = new TProbe(Form, "b");
    new TProbe(Form, "c");
    ASSERT_EQ(Form->ComponentCount(), 3);

    TComponent::NotifyLoaded(*Form);
    EXPECT_EQ(Log, (std::vector<std::string>{"loaded form", "loaded a", "loaded b", "loaded c"}));

    Log.clear();
    delete B; // an owned component freed early leaves its owner's list
    EXPECT_EQ(Form->ComponentCount(), 2);
    delete Form;
    // The form's destructor body logs first, then its base frees what is left from last to first;
    // b is not freed again.
    EXPECT_EQ(Log, (std::vector<std::string>{"free b", "free form", "free c", "free a"}));
}

TEST(Component, ChangeOwnerMovesBetweenLists)
{
    // B is destroyed first and frees C, so an entry left in A's list would free it twice.
    TComponent A, B;
    auto* C = new TComponent(&A);
    C->ChangeOwner(&B);
    EXPECT_EQ(A.ComponentCount(), 0);
    ASSERT_EQ(B.ComponentCount(), 1);
    EXPECT_EQ(C->Owner(), &B);
}
