#pragma once
// The host-link component the program puts on its main form: announces itself to the host,
// loads its ITL file, and offers the requests a program can put to the host.

#include "hostlink/CustomDemon.h"

class TkdbDemonClient : public TkdbCustomDemon {
public:
    // Creates the hidden message window; raises EPraxo when that fails.
    TkdbDemonClient(TComponent* AOwner, TDemonApplication App);
    // Signs off from the host unless it is going down, then ends the application.
    ~TkdbDemonClient() override;

    // Announces this program to the host (or raises when UseKorvanServer finds none), loads
    // the ITL file and translates the owner, then enforces the single running copy.
    void Loaded() override;

    std::string GetWindowClassName() override;
    std::string GetWindowName() override;

    // nullptr when the host knows no such participant or does not answer.
    std::unique_ptr<TEntity> QueryEntityByTitle(const std::string& Title) override;
    std::unique_ptr<TEntity> QueryEntityByHandle(TWireHandle Handle) override;
    // The started program's process identifier, or with Wait its exit code once it ended.
    std::uint32_t Execute(const std::string& FileName, const std::string& Params, bool Wait,
                          std::int32_t ExecOption) override;
    // nullptr when the host has no such file.
    std::unique_ptr<TMemoryStream> GetFile(const std::string& FileName) override;
    std::string MapFileName(const std::string& FileName) override;
    std::string QueryText(const std::string& Request) override;
    // Without the host, "KorvanWorkArea" and "KorvanHomeDir" name the executable's directory.
    std::string GetValue(const std::string& Name) override;

    // Every request except the entity queries raises EReadError when no answer came.

private:
    // Sends a request of Code whose body Write fills and returns its answer.
    template <typename TWriteBody>
    std::unique_ptr<TPraxoMessageStream> SendRequest(std::int32_t Code, TWriteBody&& Write);
    std::unique_ptr<TEntity> EntityFromAnswer(TPraxoMessageStream& Answer);
    void SendOwnEntity(std::int32_t Code);
};
