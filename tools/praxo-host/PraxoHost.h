#pragma once
// The reference host: a window that programs find by the host's names, the participants that
// announced themselves, and the answers to every request of the host protocol. It logs one
// line per message it receives and per command it carries out.

#include "hostlink/Entity.h"
#include "hostlink/MessageStream.h"
#include "platform/OsServices.h"
#include "tools/praxo-host/HostLog.h"
#include "tools/praxo-host/HostOptions.h"
#include "tools/praxo-host/ServedFiles.h"

#include <memory>
#include <string>
#include <vector>

class TPraxoHost {
public:
    // Creates the host window; raises EPraxo when that fails.
    TPraxoHost(THostOptions Options, std::string ExeName, THostLog& Log);
    ~TPraxoHost();
    TPraxoHost(const TPraxoHost&) = delete;
    TPraxoHost& operator=(const TPraxoHost&) = delete;

    TWireHandle Window() const { return FWindow; }
    bool Finished() const { return FFinished; }

    // One command line: "quit TARGET 0|1", "params TARGET LINE|LINE...", "list", "exit";
    // TARGET is a window number or * for every participant.
    void RunCommand(const std::string& Line);

private:
    void Receive(TWireHandle Sender, const os::TCopyData& Data);
    void Dispatch(TPraxoMessageStream& Msg, const std::string& From);
    void Answer(const TPraxoMessageStream& Request, const std::string& Body);
    void SendTo(TWireHandle Target, std::int32_t Code, const std::string& Body);

    void Register(TPraxoMessageStream& Msg, const std::string& From);
    void Unregister(TPraxoMessageStream& Msg, const std::string& From);
    void QueryEntity(TPraxoMessageStream& Msg, const std::string& From);
    void Execute(TPraxoMessageStream& Msg, const std::string& From);
    void GetFile(TPraxoMessageStream& Msg, const std::string& From);
    void MapFileName(TPraxoMessageStream& Msg, const std::string& From);
    void Lookup(TPraxoMessageStream& Msg, const std::string& From);

    // Live participants only: those whose window is gone are dropped on the way.
    TEntity* FindByWindow(TWireHandle Window);
    TEntity* FindByTitle(const std::string& Title);
    void DropDead();
    std::vector<TWireHandle> Targets(const std::string& Target);

    THostOptions FOptions;
    THostLog& FLog;
    TServedFiles FFiles;
    std::string FClass;
    TWireHandle FWindow = 0;
    TEntity FSelf{nullptr};
    std::vector<std::unique_ptr<TEntity>> FParticipants;
    bool FFinished = false;
};
