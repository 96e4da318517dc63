#pragma once
// The translation table: every visible text of the program is looked up here by key. It is
// filled from an ITL file, answers lookups with placeholder substitution and, when asked to,
// records the keys that were missing and writes them with the loaded entries to a skeleton
// ITL file on destruction, for translators to fill in.

#include "localization/FindTextInStream.h"
#include "localization/ItlFormat.h"
#include "localization/ItlTable.h"
#include "localization/StreamAccess.h"
#include "platform/Component.h"

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QObject;

// Called after a key was found; may change the text.
using TLexicorTranslateEvent =
    std::function<void(TObject* Sender, const std::string& Key, std::string& Text)>;
// Called by the form walk for each object before its properties; may veto that object.
using TLexicorObjectEvent =
    std::function<void(TObject* Sender, QObject* Instance, bool& DoTranslate)>;
// Receives the message of a skeleton file that could not be written during destruction.
using TLexicorErrorEvent = std::function<void(TObject* Sender, const std::string& Message)>;

// The skeleton translation file could not be written.
class EItlWriteError : public Exception {
public:
    using Exception::Exception;
};

class TLexicor2000 : public TComponent {
public:
    explicit TLexicor2000(std::string AppName, TComponent* AOwner = nullptr);
    // Writes the skeleton file when AutoCreateItlFile is set. A failure cannot leave a
    // destructor, so it goes to OnItlWriteError (unassigned: standard error); call
    // WriteItlFile first to have it raised instead.
    ~TLexicor2000() override;

    TLexicorTranslateEvent OnTranslate;
    TLexicorObjectEvent OnTranslateObject;
    TLexicorErrorEvent OnItlWriteError;

    // Normalised lower-case keys in file order, duplicates kept; Texts()[i] belongs to Keys()[i].
    TItlTable::TColumn Keys() const { return FTable.Keys(); }
    TItlTable::TColumn Texts() const { return FTable.Texts(); }

    // Marks a property value as a key to translate (compared with letter case).
    const std::string& KeyPrefix() const { return FKeyPrefix; }
    void SetKeyPrefix(std::string Value) { FKeyPrefix = std::move(Value); }

    // Skeleton lines "[Key]=Key|$$" of the keys looked up and missing, in the order first asked.
    const std::vector<std::string>& MissingEntries() const { return FMissingEntries; }

    bool AutoCreateItlFile() const { return FAutoCreateItlFile; }
    void SetAutoCreateItlFile(bool Value) { FAutoCreateItlFile = Value; }

    // Replaces "<%APPNAME%>" in loaded texts.
    const std::string& AppName() const { return FAppName; }

    // The executable's path, set by the application; the skeleton file is named after it.
    const std::string& ExeName() const { return FExeName; }
    void SetExeName(std::string Value) { FExeName = std::move(Value); }

    // Replaces the table with the entries of Stream, read from its start. On a read error, or
    // past 4 GiB of keys and texts, the error propagates and the previous table stays.
    void LoadFromStream(std::istream& Stream);

    // The text for Key (letter case ignored, first entry in file order wins), or Key itself
    // when there is none; Params[j] replaces the placeholder "<%j+1%>", one after another.
    std::string Translate(std::string_view Key, const std::vector<std::string>& Params = {});
    // The stored text of Key's entry (letter case ignored, first entry wins), with no
    // placeholder replaced, no event called and nothing recorded; none when there is no entry.
    std::optional<std::string> Entry(std::string_view Key) const;

    // The skeleton file's name, relative, so it lands in the current directory.
    std::string ItlFileName() const;
    // Writes the missing keys, then every loaded entry, one per CR LF line, replacing any
    // existing file only once the new one is complete. Raises EItlWriteError.
    void WriteItlFile() const;

private:
    void RecordMissing(std::string_view Key);

    TItlTable FTable;
    std::string FKeyPrefix = "LX_";
    std::vector<std::string> FMissingEntries;
    bool FAutoCreateItlFile = false;
    std::string FAppName;
    std::string FExeName;
};
