#pragma once
// The main form: the six-stage walkthrough over a crescent-shaped cloud of 200 random points
// and its principal axes, with the zoom control, the one-turn spin animation and the host link
// that owns the translator.

#include "app/Walkthrough.h"
#include "hostlink/DemonApplication.h"
#include "numio/NumIOTypes.h"
#include "platform/forms/Form.h"

#include <cstdint>
#include <memory>

class TkdbDemonClient;
class TMatrix;
class TMemo;
class TNumIO2;
class TPanel;
class TPopupMenu;
class TRot3D;
class TSpeedButton;
class TTimer;

class TFrmMondel : public TForm {
    Q_OBJECT

public:
    // App tells the host-link component who the program is; its TranslateComponent also
    // translates the About box.
    TFrmMondel(TComponent* AOwner, TDemonApplication App);

    TPanel* Panel1;
    TSpeedButton* BButExit;
    TSpeedButton* BButNext;
    TSpeedButton* BButReset;
    TSpeedButton* BButAbout;
    TSpeedButton* BButCompare;
    TNumIO2* NIOZoom;
    TPopupMenu* PopupMenu1;
    TMemo* MMExplain;
    TRot3D* Rot3D1;
    TTimer* Timer1;
    TkdbDemonClient* cliDemon;
    TMatrix* Data;

    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void FormResize(TObject* Sender);
    void BButExitClick(TObject* Sender);
    void SBButNextClick(TObject* Sender);
    void SBButResetClick(TObject* Sender);
    void BButAboutClick(TObject* Sender);
    void SBButCompareClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void NIOZoomChange(TObject* Sender);
    void NIOZoomGaugeChange(TObject* Sender, TShiftState Shift, double GaugeValue);
    void CliDemonParamsChange(TObject* Sender);

    // What the view keys do (ViewKeys.h): turn the view as a drag does, step the zoom control
    // as its spin buttons do, restore the view of Reset, copy the chart's picture.
    void TurnView(double DegreesX, double DegreesZ);
    void StepZoom(bool Up);
    void RestoreView();
    void CopyChartPicture();

    // The walkthrough's state, for those who watch it.
    std::uint8_t Stage() const { return FWalk->Stage(); }
    bool ShowPCs() const { return FWalk->ShowPCs(); }
    const TVarianceLegend& VarianceLegend() const { return FWalk->Legend(); }
    int SpinAngle() const { return FWalk->SpinAngle(); }

private:
    void CreateComponents(TDemonApplication App);
    void ConnectEvents();
    void UpdateDisplay();
    // The buttons as the walkthrough allows them.
    void UpdateButtons();
    void JumpToLastStage();

    decltype(TDemonApplication::TranslateComponent) FTranslateComponent;
    std::unique_ptr<TWalkthrough> FWalk;
};

// Created by the program at start; the application's main form.
extern TFrmMondel* FrmMondel;
