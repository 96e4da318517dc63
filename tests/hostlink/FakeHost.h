#pragma once
// A host window inside the test process: it records what it receives and answers requests
// with bodies the test chooses, as a real host would during the send.

#include "hostlink/MessageStream.h"
#include "platform/OsServices.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TReceived {
    std::int32_t Code = 0;
    TTimeStamp Stamp;
    TWireHandle Sender = 0;
    std::string Body;
};

class TFakeHost {
public:
    // Answer bodies per request; no answer when it returns no value.
    using TAnswer = std::function<std::vector<std::string>(const TReceived& Request)>;

    // HandleText "" picks one of its own.
    explicit TFakeHost(std::string HandleText = "");
    ~TFakeHost();
    TFakeHost(const TFakeHost&) = delete;
    TFakeHost& operator=(const TFakeHost&) = delete;

    // The switch that makes a component find this host.
    std::string Switch() const { return "/serverhandle=" + FHandleText; }
    TWireHandle Window() const { return FWindow; }

    void Answer(std::int32_t Code, std::vector<std::string> Bodies);
    void AnswerWith(std::int32_t Code, TAnswer Answer) { FAnswers[Code] = std::move(Answer); }
    // Sends a message of this host's own to a participant.
    void Send(TWireHandle Target, std::int32_t Code, const std::string& Body,
              TTimeStamp Stamp = {}) const;

    std::vector<TReceived> Received;
    std::vector<std::int32_t> Codes() const;

private:
    std::string FHandleText;
    std::string FClass;
    TWireHandle FWindow = 0;
    std::map<std::int32_t, TAnswer> FAnswers;
};

// Builds a message body with the stream's writers.
std::string Body(const std::function<void(TPraxoMessageStream&)>& Write);
