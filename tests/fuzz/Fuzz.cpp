// Plays the real game from outside on input a careless or hostile hand could give it: content
// changed one value at a time, scripts drawn from the simulator's grammar, and damaged stores.
// Each run must end within its time with a clear message and the right status, or play on
// healthily: no crash, no sanitizer report, no NaN in the dumped state, no saved game lost.
//
//   fuzz content|script|store BIN CONTENT_DIR RUNS SEED   (FUZZ_VERBOSE=1 lists every run)
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kTimeoutSeconds = 20;

// Run fills this in. A hung run leaves signal and status at 0, and a run ended by a signal leaves
// status at 0, so status means something only after Unsound has found nothing.
struct Outcome {
    bool hung = false;
    int signal = 0;
    int status = 0;
    std::string out;
    std::string err;
};

// Reads the bytes unchanged, so two results can be compared as files. A file that cannot be opened
// gives an empty string, the same as an empty one.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// written out before a child process opens it.
void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Runs `args` with standard input from `input`, killing it after the timeout.
Outcome Run(const std::vector<std::string>& args, const fs::path& dir, const std::string& input = {}) {
    // The streams go through files, not pipes, so a child that prints a lot cannot block while the
    // parent only polls for its end.
    const fs::path in = dir / "stdin", out = dir / "stdout", err = dir / "stderr";
    WriteAll(in, input);
    const pid_t pid = fork();
    if (pid == 0) {
        const int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
                  e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(i, 0);
        dup2(o, 1);
        dup2(e, 2);
        // argv borrows the strings in args, which live until execv replaces the process, and it
        // must end in a null pointer.
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit neither returns to the caller nor flushes copied
        // stream buffers, so the child does not go on with the parent's loop or repeat its output.
        // No judge accepts 127.
        _exit(127);
    }
    Outcome r;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The second wait blocks until the killed child is reaped. hung then keeps this
            // SIGKILL from being reported as a crash of the game.
            waitpid(pid, &status, 0);
            r.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!r.hung && WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    if (!r.hung && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

// What every run must avoid, whatever it was given; empty when the run is sound.
std::string Unsound(const Outcome& r) {
    if (r.hung) return "did not end within " + std::to_string(kTimeoutSeconds) + " s";
    if (r.signal) return "killed by signal " + std::to_string(r.signal);
    // UndefinedBehaviorSanitizer by default prints "runtime error:" and lets the program go on, so
    // the exit status alone would not show it.
    if (r.err.find("Sanitizer") != std::string::npos || r.err.find("runtime error:") != std::string::npos) return "sanitizer report";
    if (r.out.find("is not a finite number") != std::string::npos) return "NaN in the dumped state";
    return {};
}

std::string LastLines(const std::string& text) {
    const auto from = text.size() > 600 ? text.size() - 600 : 0;
    return text.substr(from);
}

// A fresh folder per run, removed afterwards.
struct Scratch {
    fs::path dir;
    explicit Scratch(int run) {
        // The process id keeps fuzzers running side by side apart, and the run number separates
        // the folders of one fuzzer; -1 is the base store's. A leftover with the same name is
        // removed first.
        dir = fs::temp_directory_path() / ("hf-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(run));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ec;
        // Deleting a file needs write access to its folder, not to the file, so adding owner
        // rights here is enough for a read-only store too. Errors go into ec because a destructor
        // must not throw.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
};

// Clicks through the licence window into play and ends with a state dump, which is where Unsound
// looks for NaN.
const char* kPlay = "prefs set PrivacyPolicyAccept int 1\nrun 1\nclick LicenseAgreementWindow._playBtn\nrun 2\ndump state\n";

// ---- content ----

void Paths(const json& j, std::vector<json::json_pointer>& out, const json::json_pointer& at = json::json_pointer()) {
    // The value itself goes in before its children, so the list is never empty and starts with the
    // root. {"a":[1,2]} gives the root, /a, /a/0 and /a/1.
    out.push_back(at);
    if (j.is_object())
        for (auto& [k, v] : j.items()) Paths(v, out, at / k);
    else if (j.is_array())
        for (std::size_t i = 0; i < j.size(); ++i) Paths(j[i], out, at / i);
}

// One change to one file; returns what it did.
std::string MutateContent(const fs::path& dir, std::mt19937& rng) {
    std::vector<fs::path> files;
    for (auto& f : fs::directory_iterator(dir))
        if (f.path().extension() == ".json") files.push_back(f.path());
    // Directory order is unspecified; sorting makes the same seed choose the same file.
    std::sort(files.begin(), files.end());
    const fs::path file = files[rng() % files.size()];
    const std::string text = ReadAll(file);
    const int kind = static_cast<int>(rng() % 12);
    // Cutting works on the raw text and needs no parse. The cut is at most size - 1, so a file
    // that is not empty loses at least one byte.
    if (kind == 0) {
        const std::size_t cut = text.empty() ? 0 : rng() % text.size();
        WriteAll(file, text.substr(0, cut));
        return file.filename().string() + ": cut at byte " + std::to_string(cut);
    }
    json root = json::parse(text);
    std::vector<json::json_pointer> paths;
    Paths(root, paths, json::json_pointer());
    const json::json_pointer at = paths[rng() % paths.size()];
    const std::string where = file.filename().string() + ":" + at.to_string();
    // The marker as dump() writes it, quotes included, so the replacement below turns
    // {"a":"@@fuzz@@"} into {"a":1e400}, a bare number.
    static const char* kMarker = "\"@@fuzz@@\"";
    std::string raw;  // spliced in as text, for what JSON cannot hold
    auto set = [&](json v) {
        if (at.empty()) root = std::move(v);
        else root[at] = std::move(v);
    };
    switch (kind) {
        case 1:
            // The root has no parent to be deleted from, so another change is drawn. Nothing has
            // been written yet, so the folder still ends up with one change.
            if (at.empty()) return MutateContent(dir, rng);
            if (json& parent = root[at.parent_pointer()]; parent.is_object()) parent.erase(at.back());
            else parent.erase(std::stoul(at.back()));
            WriteAll(file, root.dump());
            return where + " deleted";
        case 2: set("text"); break;
        case 3: set(0); break;
        case 4: set(-1); break;
        case 5: raw = "1e-300"; break;
        // 1e300 fits a double but not a float, and 1e400 on the next line fits neither.
        case 6: raw = "1e300"; break;
        case 7: raw = "1e400"; break;
        case 8: set("NaN"); break;
        case 9: {
            // Long enough to pass any list's bound; a copy of a whole object each time would only
            // time the JSON parser.
            const json& was = root[at];
            set(json(20000, was.is_primitive() ? was : json(0)));
            break;
        }
        // The brackets balance, so this tries depth rather than syntax. Spliced in as text, it is
        // not built as nested values here.
        case 10: raw = std::string(5000, '[') + std::string(5000, ']'); break;
        default: set(json::object()); break;
    }
    if (!raw.empty()) {
        set("@@fuzz@@");
        std::string out = root.dump();
        out.replace(out.find(kMarker), std::string(kMarker).size(), raw);
        WriteAll(file, out);
        return where + " = " + raw.substr(0, 12);
    }
    WriteAll(file, root.dump());
    return where + " kind " + std::to_string(kind);
}

// content must be the folder passed to the game with --content, since a refusal counts only when
// its message holds that path. Status 0 passes too: the game may put up with a change.
std::string JudgeContent(const Outcome& r, const fs::path& content) {
    if (auto bad = Unsound(r); !bad.empty()) return bad;
    if (r.status == 0) return {};
    // Refused: one message naming a file in the folder that was given.
    if (r.status == 1 && r.err.find("harrowfield: " + content.string() + "/") != std::string::npos) return {};
    return "status " + std::to_string(r.status) + " without a message naming the file";
}

// ---- scripts ----

std::string Pick(std::mt19937& rng, std::initializer_list<const char*> from) { return *(from.begin() + rng() % from.size()); }

// Numbers a script may hold, or, when `hostile`, ones it may not.
std::string Number(std::mt19937& rng, bool hostile = false) {
    if (!hostile) return Pick(rng, {"0", "0.5", "1", "-1", "3", "-20", "45", "1e-300"});
    return Pick(rng, {"1e300", "-1e300", "1e400", "nan", "inf", "x", "9223372036854775807", "7e7", "0x10", ""});
}

// A line the reader or the command itself must refuse.
std::string HostileLine(std::mt19937& rng) {
    // The bad value goes in the last place: "run " and "nan" make "run nan", and "teleport 0 0 "
    // gets it as its third number.
    const std::string n = Number(rng, true);
    return Pick(rng, {"run ", "frames ", "repeat ", "joystick 0 ", "look 0 ", "teleport 0 0 ", "face 0 0 ", "until Nothing ",
                      "command ZombieManager.StartWave ", "bogus ", "key tap ", "dump "}) +
           n;
}

std::string ScriptLine(std::mt19937& rng) {
    const std::string n1 = Number(rng), n2 = Number(rng), n3 = Number(rng);
    switch (rng() % 20) {
        case 0: return "run " + Pick(rng, {"0.5", "1", "2", "0"});
        case 1: return "frames " + Pick(rng, {"1", "30", "120"});
        case 2: return "until " + Pick(rng, {"TPSController.onAim", "Nothing"}) + " " + Pick(rng, {"0.5", "1"});
        case 3: return "click " + Pick(rng, {"LicenseAgreementWindow._playBtn", "UIManager.pauseButton", "Nope"});
        case 4: return "key " + Pick(rng, {"down", "up", "tap"}) + " " + Pick(rng, {"W", "Space", "Escape", "Q", "LeftShift", "1"});
        case 5: return "joystick " + Pick(rng, {"0", "0.7", "-1", "1"}) + " " + Pick(rng, {"0", "-0.5", "1"});
        case 6: return "look " + n1 + " " + n2;
        case 7: return "hold " + Pick(rng, {"aim", "crouch"}) + " " + Pick(rng, {"on", "off"});
        case 8: return "teleport " + n1 + " " + n2 + " " + n3 + (rng() % 2 ? " " + Number(rng) : "");
        case 9: return "face " + (rng() % 3 ? n1 + " " + n2 + " " + n3 : "nearest " + Pick(rng, {"Enemy", "Nothing"}));
        case 10: return "os " + Pick(rng, {"pause", "resume", "lowmemory", "offline", "online"});
        case 11: return "ads ready " + Pick(rng, {"on", "off"});
        case 12:
            return "command " + Pick(rng, {"ZombieManager.StartWave", "MoneyManager.AdMoney", "DayNightManager.ForceSpeedTime", "SaveManager.SaveContext",
                                           "SaveManager.Load", "Nobody.Nothing"}) +
                   " " + n1;
        case 13:
            return "prefs set " + Pick(rng, {"money", "numberOfNight", "score", "PlayerPosX", "Sens", "progress"}) + " " +
                   Pick(rng, {"int", "float", "string"}) + " " + Pick(rng, {"0", "-1", "2147483647", "-2147483648", "1e30", "lots"});
        case 14: return "prefs delete " + Pick(rng, {"money", "progress"});
        case 15: return Pick(rng, {"relaunch", "dump", "dump state", "dump prefs", "dump ui"});
        case 16: return "trace " + Pick(rng, {"on", "off"});
        // Loops come as whole blocks with their end, so MakeScript can put any line before or
        // after them.
        case 17: return Pick(rng, {"repeat 3\ntap jump\nframes 10\nend", "repeat 2\nlook 50 0\nend", "tap jump"});
        case 18: return Pick(rng, {"# a comment", "", "   ", "\t", "run\t1"});
        default: return "tap jump";
    }
}

// A script with one bad line is refused whole, so only some scripts carry one and the rest are
// played through.
std::string MakeScript(std::mt19937& rng) {
    std::string s = rng() % 3 ? kPlay : "";
    const int lines = 3 + static_cast<int>(rng() % 12);
    // About half the scripts carry a bad line, at an index from 0 to lines - 1; -1 matches no
    // index, so the loop adds none.
    const int hostile = rng() % 2 ? static_cast<int>(rng() % lines) : -1;
    for (int i = 0; i < lines; ++i) s += (i == hostile ? HostileLine(rng) : ScriptLine(rng)) + "\n";
    return s + "dump state\n";
}

// It is not told whether the script held a bad line, so playing through and refusing with a line
// number both pass.
std::string JudgeScript(const Outcome& r) {
    if (auto bad = Unsound(r); !bad.empty()) return bad;
    if (r.status == 0) return {};
    // Malformed: exit 2 naming the line.
    if (r.status == 2 && r.err.find("line ") != std::string::npos) return {};
    return "status " + std::to_string(r.status) + " without a line number";
}

// ---- stores ----

bool Exec(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    bool ok = sqlite3_open(db.c_str(), &h) == SQLITE_OK && sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // The handle is closed even after a failed open, since SQLite usually hands one out then too,
    // and closing a null handle does nothing.
    sqlite3_close(h);
    return ok;
}

// The store moved aside as damaged, if the game did so.
std::optional<fs::path> Aside(const fs::path& db) {
    for (auto& f : fs::directory_iterator(db.parent_path())) {
        const std::string name = f.path().filename().string();
        // 9 is the length of ".damaged-". A further dash rules a name out, so p.db.damaged-7 is
        // taken and p.db.damaged-7-wal, a SQLite side file, is not.
        if (name.rfind(db.filename().string() + ".damaged-", 0) == 0 && name.find('-', name.find(".damaged-") + 9) == std::string::npos) return f.path();
    }
    return std::nullopt;
}

// What the store given must look like after the run: `kind` says how it was damaged.
std::string JudgeStore(int kind, const fs::path& db, const std::string& before) {
    const auto aside = Aside(db);
    // before was read after the damage and before the game started, so a store moved aside must
    // match it byte for byte.
    if (aside && ReadAll(*aside) != before) return "the store moved aside is not the one given";
    if (!aside && !fs::exists(db)) return "the store given is gone";
    // Held by another program or read-only: a store that is whole is neither damaged nor rewritten.
    const bool writable = ::geteuid() == 0;  // root writes through a read-only mode
    // The other kinds may be rewritten or moved. For an ordinary user a read-only store must keep
    // its bytes; for root, kind 4 meets only the two checks above.
    if ((kind == 5 || (kind == 4 && !writable)) && (aside || ReadAll(db) != before)) return "a whole store was moved or rewritten";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: fuzz content|script|store BIN CONTENT_DIR RUNS SEED\n";
        return 2;
    }
    const std::string mode = argv[1];
    const std::string bin = fs::absolute(argv[2]).string();
    const fs::path content = fs::absolute(argv[3]);
    const int runs = std::stoi(argv[4]);
    const unsigned seed = static_cast<unsigned>(std::stoul(argv[5]));
    // One generator serves the whole session, so a failing run comes back only with the same mode,
    // seed and content and all the runs before it.
    std::mt19937 rng(seed);
    int failures = 0;

    // A healthy store to damage, made once by the game itself.
    Scratch base(-1);
    if (mode == "store") {
        const Outcome made = Run({bin, "sim", "--seed", "1", "--prefs", (base.dir / "good.db").string(), "--content", content.string(), "-"}, base.dir,
                                 std::string(kPlay) + "prefs set money int 1234\ncommand SaveManager.SaveContext\nrun 1\n");
        if (!Unsound(made).empty() || made.status != 0 || !fs::exists(base.dir / "good.db")) {
            std::cerr << "fuzz store: the game could not make a store to damage:\n" << LastLines(made.err) << "\n";
            return 1;
        }
    }

    for (int run = 0; run < runs; ++run) {
        Scratch s(run);
        // An empty verdict means the run was sound. The first problem found is kept, and the end
        // of the game's stderr is added to it.
        std::string what, verdict;
        int status = -1;
        if (mode == "content") {
            fs::copy(content, s.dir / "content", fs::copy_options::recursive);
            what = MutateContent(s.dir / "content", rng);
            const Outcome r = Run({bin, "sim", "--seed", "3", "--prefs", (s.dir / "p.db").string(), "--content", (s.dir / "content").string(), "-"}, s.dir, kPlay);
            verdict = JudgeContent(r, s.dir / "content");
            status = r.status;
            if (!verdict.empty()) verdict += "\n" + LastLines(r.err);
        } else if (mode == "script") {
            const std::string script = MakeScript(rng);
            WriteAll(s.dir / "s.sim", script);
            what = "script:\n" + script;
            const Outcome r = Run({bin, "sim", "--seed", "3", "--prefs", (s.dir / "p.db").string(), "--content", content.string(), (s.dir / "s.sim").string()}, s.dir);
            verdict = JudgeScript(r);
            status = r.status;
            if (!verdict.empty()) verdict += "\n" + LastLines(r.err);
        } else if (mode == "store") {
            const fs::path db = s.dir / "p.db";
            fs::copy_file(base.dir / "good.db", db);
            std::string text = ReadAll(db);
            // The kind goes round in turn rather than by chance, so seven runs in a row cover all
            // seven.
            const int kind = run % 7;
            pid_t holder = 0;
            switch (kind) {
                // The + 1 lets the length be anything from 0 to the full size, so now and then the
                // store stays whole.
                case 0: text.resize(rng() % (text.size() + 1)); WriteAll(db, text); what = "truncated to " + std::to_string(text.size()); break;
                case 1:
                    for (int i = 0; i < 64; ++i) text[rng() % text.size()] = static_cast<char>(rng());
                    WriteAll(db, text);
                    what = "64 bytes of garbage";
                    break;
                case 2: Exec(db, "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs(a)"); what = "foreign schema"; break;
                case 3:
                    what = "UPDATE prefs SET " + Pick(rng, {"ival='lots'", "fval=1e300", "ival=9e18", "sval=x'00ff'", "kind=99", "ival=NULL"});
                    Exec(db, what);
                    break;
                case 4: fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); what = "read-only"; break;
                case 5: {
                    // Another program holds the write lock for the whole run.
                    holder = fork();
                    if (holder == 0) {
                        sqlite3* h = nullptr;
                        // The connection is opened after the fork, as SQLite connections must not
                        // be carried across one. pause keeps the transaction open until the parent
                        // kills this process.
                        sqlite3_open(db.c_str(), &h);
                        sqlite3_exec(h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
                        pause();
                        _exit(0);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    what = "locked by another program";
                    break;
                }
                default: WriteAll(db, ""); what = "empty file"; break;
            }
            // Kinds 2 and 3 change the file through SQLite, so text is read again: JudgeStore
            // needs the bytes the game was really given.
            text = ReadAll(db);
            const Outcome r = Run({bin, "sim", "--seed", "3", "--prefs", db.string(), "--content", content.string(), "-"}, s.dir,
                                  std::string(kPlay) + "command SaveManager.SaveContext\nrun 1\ndump prefs\n");
            // holder is 0 for the other kinds. Killing it releases the lock, and its open
            // transaction has written nothing, so it leaves no change of its own for JudgeStore to
            // find.
            if (holder) {
                kill(holder, SIGKILL);
                waitpid(holder, nullptr, 0);
            }
            status = r.status;
            verdict = Unsound(r);
            // A damaged store never stops the game, and never vanishes.
            if (verdict.empty() && r.status != 0) verdict = "status " + std::to_string(r.status);
            if (verdict.empty()) verdict = JudgeStore(kind, db, text);
            if (!verdict.empty()) verdict += "\n" + LastLines(r.err);
        } else {
            std::cerr << "fuzz: unknown mode " << mode << "\n";
            return 2;
        }
        if (std::getenv("FUZZ_VERBOSE")) std::cout << "run " << run << ": status " << status << ": " << what << "\n";
        if (!verdict.empty()) {
            ++failures;
            std::cout << "FAIL run " << run << " (seed " << seed << "): " << what << "\n  " << verdict << "\n";
        }
    }
    std::cout << "fuzz " << mode << ": " << runs - failures << " of " << runs << " runs sound (seed " << seed << ")\n";
    // Status 1 means unsound runs or, in store mode, no store to damage; 2 means wrong arguments.
    return failures ? 1 : 0;
}
