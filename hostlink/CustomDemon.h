#pragma once
// The host-link component: owns the translator, a hidden message window and the parameter
// list, finds the host's window, keeps the program to one running copy, forwards a second
// copy's command line to the first and answers the host's quit request. Destroying it ends
// the application.

#include "hostlink/DemonApplication.h"
#include "hostlink/Entity.h"
#include "hostlink/MessageStream.h"
#include "platform/Component.h"
#include "platform/OsServices.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLexicor2000;

using TGotAMessageEvent = std::function<void(TObject* Sender, TPraxoMessageStream& Msg)>;
using TOnQuitMsgReceived = std::function<void(TObject* Sender, bool ServerDown, bool& AllowQuit)>;

class TkdbCustomDemon : public TComponent {
public:
    TkdbCustomDemon(TComponent* AOwner, TDemonApplication App);
    ~TkdbCustomDemon() override;

    // Streamed properties.
    bool AutoTranslate = true;
    bool GetAutoCreateItlFile() const;
    void SetAutoCreateItlFile(bool Value);
    bool MultiStart = false;
    bool UseKorvanServer = true;
    TGotAMessageEvent OnGotAMessage;
    TOnQuitMsgReceived OnQuitMsgReceived;
    TNotifyEvent OnParamsChange;

    TLexicor2000& Translator() { return *FTranslator; }

    // The component's view of the command line; the host or a second copy may replace it.
    // Index 0 is always the executable path.
    std::string ParamStr(int Index) const;
    int ParamCount() const;

    // Stamps Msg and delivers it to Target; the answer, if any, is copied into Reply.
    void SendMsg(TEntity& Target, TPraxoMessageStream& Msg, TPraxoMessageStream* Reply);

    void Loaded() override;

    virtual void HandleMessage(std::unique_ptr<TPraxoMessageStream>& Msg);
    virtual std::string GetWindowClassName() = 0;
    virtual std::string GetWindowName() = 0;
    // Requests to the host; what they return belongs to the caller.
    virtual std::unique_ptr<TEntity> QueryEntityByTitle(const std::string& Title) = 0;
    virtual std::unique_ptr<TEntity> QueryEntityByHandle(TWireHandle Handle) = 0;
    virtual std::uint32_t Execute(const std::string& FileName, const std::string& Params, bool Wait,
                                  std::int32_t ExecOption) = 0;
    virtual std::unique_ptr<TMemoryStream> GetFile(const std::string& FileName) = 0;
    virtual std::string MapFileName(const std::string& FileName) = 0;
    virtual std::string QueryText(const std::string& Request) = 0;
    virtual std::string GetValue(const std::string& Name) = 0;

    // The host's window names end in this text (registry first, then "/serverhandle=").
    std::string ServerHandleText() const;

    // How long one send waits for a peer that does not answer.
    std::chrono::milliseconds SendTimeout = os::kDefaultSendTimeout;

protected:
    // Registers the window class and creates the message window. Called by the most derived
    // constructor, because the window names come from virtual functions.
    void CreateMessageWindow();

    TEntity& ServerEntity() { return *FServerEntity; }
    TEntity& OwnEntity() { return *FOwnEntity; }
    bool ServerDown() const { return FServerDown; }

    // From here on a quit request no longer frees the component; the most derived destructor
    // calls it first, since its own sends may dispatch incoming messages.
    void BeginDestroy() { FDestroying = true; }

    // Takes over the application's command-line choices; the first step of Loaded, so they
    // replace the values the owner set while it was streamed in.
    void ApplyApplicationChoices();

    // Loads the ITL file (the application's choice, beside the executable, or through the host)
    // and translates the owner.
    void LoadItlFile();

private:
    TWireHandle FindServerWindow() const;
    void FillParamList();
    void CheckSingleCopy();
    // The first copy as the host names it; nullptr when it names none, malformed answers
    // included.
    std::unique_ptr<TEntity> QueryFirstCopy();
    void SendToFirstCopyWindow(TPraxoMessageStream& Msg);
    void DestroyMessageWindow();
    void ReceiveData(TWireHandle SenderWindow, const os::TCopyData& Data);
    // Frees the component, or arranges for it when a send is still running on it.
    void Quit();
    void ScheduleQuit();

    TDemonApplication FApp;
    std::string FWindowClass;
    std::unique_ptr<TLexicor2000> FTranslator;
    // Answers received during a send and not yet claimed; nested sends need only a few.
    static constexpr std::size_t MaxPendingReplies = 64;
    std::vector<std::unique_ptr<TPraxoMessageStream>> FPendingReplies;
    std::vector<std::string> FParamList;
    std::unique_ptr<TEntity> FOwnEntity;
    std::unique_ptr<TEntity> FServerEntity;
    bool FServerDown = false;
    int FSendDepth = 0;
    bool FQuitPending = false;
    bool FDestroying = false;
    // Expires with the component, so a posted quit never frees it twice.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
