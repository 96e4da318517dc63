#pragma once
// The component model: a component has a Name, an Owner and the ordered list of components it
// owns. Freeing the owner frees what it owns exactly once. Ownership is independent of where a
// control is drawn (Qt parenthood), as in the original desktop design.

#include <functional>
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return FName; }
    void SetName(std::string AName) { FName = std::move(AName); }

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }

    // Hands this component to another owner (or none), keeping the creation order of both lists.
    void ChangeOwner(TComponent* NewOwner);

    // Runs once after a form has set all its design-time values.
    virtual void Loaded() {}

    // Calls Loaded on Root and then on every component it owns, in creation order.
    static void NotifyLoaded(TComponent& Root);

private:
    void InsertComponent(TComponent* C) { FComponents.push_back(C); }
    void RemoveComponent(TComponent* C);

    std::string FName;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
};
