#pragma once
// A container with a caption and two bevels (outer and inner), as the forms use to group
// controls. Its children are placed with Align and Anchors like those of a form.

#include "platform/Component.h"
#include "platform/forms/Controls.h"

#include <QString>
#include <QWidget>

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };

class TPanel : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    TPanel(TComponent* AOwner, QWidget* Parent);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevels(TBevelCut Inner, TBevelCut Outer);

    void PlaceControl(QWidget* Control, TAlign Align, TAnchors Anchors = DefaultAnchors);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QString FCaption;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    TAlignLayout FLayout;
};
