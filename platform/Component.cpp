#include "platform/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner)
{
    ChangeOwner(AOwner);
}

TComponent::~TComponent()
{
    // Free the newest first; each one unlinks itself, so the list shrinks as we go.
    while (!FComponents.empty())
        delete FComponents.back();
    ChangeOwner(nullptr);
}

void TComponent::ChangeOwner(TComponent* NewOwner)
{
    if (FOwner)
        FOwner->RemoveComponent(this);
    FOwner = NewOwner;
    if (FOwner)
        FOwner->InsertComponent(this);
}

void TComponent::RemoveComponent(TComponent* C)
{
    const auto It = std::find(FComponents.begin(), FComponents.end(), C);
    if (It != FComponents.end())
        FComponents.erase(It);
}

void TComponent::NotifyLoaded(TComponent& Root)
{
    Root.Loaded();
    // Copy: a Loaded handler may create or free components.
    const auto Owned = Root.FComponents;
    for (TComponent* C : Owned)
        C->Loaded();
}
