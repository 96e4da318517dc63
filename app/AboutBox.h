#pragma once
// The About box: names the program and its version, describes it and offers web links. The
// main form fills it once, when it is first shown; later showings display the same texts.

#include "platform/forms/Form.h"

class TBitBtn;
class TLabel;
class TPanel;
class TUrlLab;

class TFrmAbout : public TForm {
    Q_OBJECT

public:
    explicit TFrmAbout(TComponent* AOwner);

    TPanel* Panel1;
    TLabel* LblName;
    TLabel* LblVersion;
    TLabel* LblAuthor;
    TLabel* LblCopyright;
    TLabel* LblDescription;
    TPanel* Panel2;
    TLabel* LblWebSite;
    TUrlLab* UrlLabZYLSuite;
    TUrlLab* UrlLabSimulations;
    TUrlLab* UrlLabHomepage;
    TBitBtn* BButOK;

    // The home-page link shows only when the translation named it; otherwise the two other
    // links move down to sit centred in their panel.
    void FormShow(TObject* Sender);
    void BButOKClick(TObject* Sender);

private:
    void CreateComponents();
};

// Created by the program right after the main form.
extern TFrmAbout* FrmAbout;
