// The operation log: what one operation leaves in mantora-log.jsonl (from
// `mantora run` and from the console model the window drives), what
// `mantora log` prints of it, what never reaches it (the passwords), a log
// that cannot be written, and the JSON it is written in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "console/cli/log_command.h"
#include "console/cli/run_command.h"
#include "console/console_fixture.h"
#include "console/inicio.h"
#include "console/oplog/json.h"
#include "console/oplog/operation_log.h"
#include "console/oplog/operation_recorder.h"
#include "engine/test_db.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

namespace fs = std::filesystem;
using oplog::json::Value;
using testing::at;

// Reads the whole file in binary, so searches see its exact bytes; a file that cannot be opened
// gives an empty string.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets a home whose COMANDAS holds the two rows added in SetUp besides what
// make_database puts there; comandas() expects three rows in all.
class OperationLog : public testing::ConsoleHome {
 protected:
  void SetUp() override {
    auto db = engine::Database::open(make_database("pos.mdb"), "");
    for (const char* name : {"Arepa", "Jugo"})
      db->execute(
          "INSERT INTO COMANDAS (NombreProducto, Fecha, Valor, IdFactura, IdProducto) "
          "VALUES ('" +
          std::string(name) + "', #2024/03/07#, 1000, 2, 2)");
    write_acceso(file("pos.mdb") + "\r\n");
  }
  std::string log_path() const { return file("mantora-log.jsonl"); }
  // `mantora run ARGS --home HOME --password 0514` at 14:05; its output.
  std::string run(std::vector<std::string> args) {
    // After these two lines the arguments end "--home HOME --password 0514": the home is inserted
    // before the last two entries.
    for (const char* a : {"--home", "--password", "0514"}) args.push_back(a);
    args.insert(args.end() - 2, home());
    std::ostringstream out, err;
    // Every run sees the clock at 14:05; a non-zero status fails the test and shows the error
    // stream.
    EXPECT_EQ(cli::run_command(args, out, err, "", [] { return at(14, 5); }), 0) << err.str();
    return out.str();
  }
  // `mantora log ARGS` in the home folder; its output.
  std::string log(const std::vector<std::string>& args) {
    // log_command is called with no path, so the home is entered first and the command works on
    // this home's log.
    EXPECT_TRUE(cli::enter_home(home(), std::cerr));
    std::ostringstream out, err;
    EXPECT_EQ(cli::log_command(args, out, err), 0) << err.str();
    return out.str();
  }
  // The log's records, each line parsed.
  std::vector<Value> records() const {
    std::vector<Value> out;
    // The -1 count makes last_lines return every line; a line that is not valid JSON fails the
    // test and is skipped.
    for (const std::string& line : oplog::last_lines(log_path(), -1)) {
      std::optional<Value> v = Value::parse(line);
      EXPECT_TRUE(v.has_value()) << line;
      if (v) out.push_back(*v);
    }
    return out;
  }
  // A console started with the scripted Ui.
  std::unique_ptr<Inicio> start() {
    // The password answer is queued before start() asks for it, and ui.clear() drops the start-up
    // lines so tests see only their operation's.
    ui.inputs.push_back("0514");
    auto w = std::make_unique<Inicio>(ui, StartupOptions{home(), [] { return at(14, 5); }});
    EXPECT_EQ(w->start(), StartResult::Started);
    ui.clear();
    return w;
  }
  // A new connection on each call counts every COMANDAS row as committed.
  size_t comandas() { return engine::Database::open(file("pos.mdb"), "")->query("SELECT * FROM COMANDAS").rows.size(); }

  ui::ScriptedUi ui;
};

TEST_F(OperationLog, RunThenLogShowsControlQuestionAnswerAndClosingMessage) {
  // Two runs, each pressing the same button once, so the log ends up with two records.
  run({"BtnClearComandas", "--answer", "yes"});
  run({"BtnClearComandas", "--answer", "no", "--now", "2024/03/07 14:05:00"});

  const std::string last = log({"--last", "1"});
  EXPECT_NE(last.find("BtnClearComandas \"Limpiar Comandas\""), std::string::npos) << last;
  EXPECT_NE(last.find("question [Mantora] Esa seguro que desea eliminar los datos de Comandas -> no"),
            std::string::npos)
      << last;
  EXPECT_NE(last.find("clock fixed at 2024/03/07 14:05:00"), std::string::npos) << last;
  // With --last 1 only the second operation is printed, so the first one's "yes" answer must be
  // absent.
  EXPECT_EQ(last.find("-> yes"), std::string::npos) << last;  // only the last operation

  // With no options every record is printed; the question, the confirmation and the counts must
  // appear in this order.
  const std::string both = log({});
  EXPECT_NE(both.find("Esa seguro que desea eliminar los datos de Comandas -> yes\n"
                      "  message  [Confirmacion] Los Registros han sido borrados\n"
                      "  statements: 1, rows affected: 2\n"),
            std::string::npos)
      << both;

  std::vector<Value> lines = records();
  ASSERT_EQ(lines.size(), 2u);
  const Value& first = lines[0];
  EXPECT_EQ(first["control"].text(), "BtnClearComandas");
  EXPECT_EQ(first["caption"].text(), "Limpiar Comandas");
  ASSERT_EQ(first["dialogs"].items().size(), 2u);
  EXPECT_EQ(first["dialogs"].items()[0]["answer"].text(), "yes");
  EXPECT_EQ(first["dialogs"].items()[1]["text"].text(), "Los Registros han sido borrados");
  // Two rows removed: the two added in SetUp, while the control row stays.
  EXPECT_EQ(first["rows_affected"].number(), 2);
  EXPECT_FALSE(first["cancelled"].boolean());
  EXPECT_TRUE(first["duration_ms"].is_number());
  EXPECT_EQ(first["time"].text().size(), 25u);  // 2024-03-07T14:05:00+00:00
  // No --now was given to the first run, so its clock field is null.
  EXPECT_TRUE(first["clock"].is_null());
  EXPECT_EQ(lines[1]["dialogs"].items()[0]["answer"].text(), "no");
}

TEST_F(OperationLog, TheFieldsAnOperationReadsAreLoggedButNotTheSystemKey) {
  // Two operations in one run: Command26 is refused before it reaches the database, then BtnClave
  // reads the system key.
  run({"--set", "txtIdRegistroComanCyG=5 or 1=1", "Command26", "--set", "TextClave=K-secreta-9", "BtnClave"});
  std::vector<Value> lines = records();
  ASSERT_EQ(lines.size(), 2u);
  // Only the field the operation reads is recorded, with its text exactly as typed.
  EXPECT_EQ(lines[0]["fields"].dump(), R"({"txtIdRegistroComanCyG":"5 or 1=1"})");
  EXPECT_EQ(lines[0]["statements"].number(), 0);  // refused before any statement
  // The key's value is replaced by "(hidden)" and appears nowhere in the file's bytes.
  EXPECT_EQ(lines[1]["fields"]["TextClave"].text(), "(hidden)");
  EXPECT_EQ(read_all(log_path()).find("K-secreta-9"), std::string::npos);
  EXPECT_NE(log({}).find("  field    txtIdRegistroComanCyG = 5 or 1=1\n"), std::string::npos);
}

TEST_F(OperationLog, NothingIsLoggedBeforeTheFirstOperation) {
  std::ostringstream out, err;
  // The wrong password ends the run with status 1 before any operation, so nothing is recorded.
  EXPECT_EQ(cli::run_command({"BtnClearComandas", "--answer", "yes", "--home", home(), "--password", "1405"}, out, err,
                             "", [] { return at(14, 5); }),
            1);  // the wrong password
  // Starting and pressing nothing also leaves no record, so the log file is never created.
  run({});       // started, nothing pressed
  EXPECT_FALSE(fs::exists(log_path()));
  EXPECT_EQ(log({}), "no operation has been logged yet (" + log_path() + ")\n");
}

TEST_F(OperationLog, PasswordsNeverReachTheLog) {
  auto w = start();
  // An operation with a masked box (a password) and an open one.
  w->set_handler("Command11", [](Inicio& self) {
    // The last argument marks the box as masked.
    self.ui().input_box("Clave nueva", "", "", true);
    self.ui().input_box("Nombre", "", "", false);
  });
  // The queued answers go to the boxes in order: the masked one first, then the open one.
  ui.inputs = {std::string("s3cr3t-clave"), std::string("Ana")};
  w->click("Command11");
  // A nullopt answer cancels the masked box.
  ui.inputs = {std::nullopt, std::string("Luis")};  // the masked box cancelled
  w->click("Command11");

  const std::string bytes = read_all(log_path());
  EXPECT_EQ(bytes.find("s3cr3t"), std::string::npos) << bytes;
  // Neither the start-up password nor its prompt reaches the log.
  EXPECT_EQ(bytes.find("0514"), std::string::npos) << bytes;  // the access password given at start-up
  EXPECT_EQ(bytes.find("Ingrese el Password"), std::string::npos) << bytes;
  std::vector<Value> lines = records();
  ASSERT_EQ(lines.size(), 2u);
  const auto& typed = lines[0]["dialogs"].items();
  ASSERT_EQ(typed.size(), 2u);
  // A masked box is recorded as hidden with a null answer.
  EXPECT_TRUE(typed[0]["hidden"].boolean());
  EXPECT_TRUE(typed[0]["answer"].is_null());
  EXPECT_EQ(typed[1]["answer"].text(), "Ana");
  // A masked box that was cancelled is not marked hidden, and the printed log shows it as
  // cancelled.
  EXPECT_FALSE(lines[1]["dialogs"].items()[0]["hidden"].boolean());  // cancelled: nothing was typed
  const std::string shown = log({});
  EXPECT_NE(shown.find("input    [Mantora] Clave nueva -> (hidden)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("input    [Mantora] Clave nueva -> (cancelled)"), std::string::npos) << shown;
}

// A row written through a recordset counts as a statement that changed one row.
TEST_F(OperationLog, RecordsetEditsCountAsStatements) {
  auto w = start();
  w->set_handler("Command11", [](Inicio& self) {
    // The recordset's add_new, set_field and update add one row, and the comando that follows
    // changes that same row.
    auto rs = self.dao().Query("XX0100");
    rs->add_new();
    rs->set_field("NOMBRE", data::Variant("Nueva"));
    rs->update();
    self.dao().comando("UPDATE XX0100 SET VR = '1' WHERE NOMBRE = 'Nueva'");
  });
  w->click("Command11");
  std::vector<Value> lines = records();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["statements"].number(), 2);
  EXPECT_EQ(lines[0]["rows_affected"].number(), 2);
}

TEST_F(OperationLog, StatementFailuresKeepTheirNumbers) {
  auto w = start();
  w->set_handler("Command11", [](Inicio& self) {
    // A failing comando shows its box and the handler goes on; the failing Query below stops the
    // handler, so the last message never shows.
    self.dao().comando("DELETE FROM NoSuchTable");
    self.dao().comando("UPDATE XX0100 SET VR = '1' WHERE NOMBRE = 'Clave'");
    self.dao().Query("SELECT Nothing FROM NoSuchTable");  // a failed read ends the operation
    self.ui().message("never shown", "", ui::Icon::None);
  });
  w->click("Command11");
  std::vector<Value> lines = records();
  ASSERT_EQ(lines.size(), 1u);
  const Value& r = lines[0];
  ASSERT_EQ(r["failures"].items().size(), 1u);
  EXPECT_EQ(r["failures"].items()[0]["number"].number(), 3078);
  // Two statements are counted, the failed DELETE and the UPDATE that changed one row; the failed
  // read is recorded as the stop, not as a statement failure.
  EXPECT_EQ(r["statements"].number(), 2);
  EXPECT_EQ(r["rows_affected"].number(), 1);
  EXPECT_EQ(r["stopped"]["number"].number(), 3078);
  // Every box shown is there: the failed statement's and the stop's.
  ASSERT_EQ(r["dialogs"].items().size(), 2u) << r.dump();
  // The first box is the comando failure's text, the second the stop's, which starts with its
  // error number.
  EXPECT_NE(r["dialogs"].items()[0]["text"].text().find("in procedure comando"), std::string::npos);
  EXPECT_EQ(r["dialogs"].items()[1]["text"].text().rfind("Error 3078", 0), 0u);
  const std::string shown = log({});
  EXPECT_NE(shown.find("  statement failed: error 3078 ("), std::string::npos) << shown;
  EXPECT_NE(shown.find("  stopped by error 3078 ("), std::string::npos) << shown;
}

TEST_F(OperationLog, ACancelledLongOperationIsMarkedCancelled) {
  auto w = start();
  // The scripted view cancels after the third step; the expectations below give BtnClearBd ten
  // steps.
  ui.cancel_after_steps = 3;
  ui.answers.push_back(true);
  w->click("BtnClearBd");
  ui.cancel_after_steps = -1;
  ui.answers.push_back(true);
  w->click("BtnClearBd");

  std::vector<Value> lines = records();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0]["cancelled"].boolean());
  EXPECT_EQ(lines[0]["steps_done"].number(), 3);
  EXPECT_EQ(lines[0]["steps_total"].number(), 10);
  EXPECT_EQ(lines[0]["dialogs"].items().back()["text"].text(), "Proceso cancelado: 3 de 10 pasos completados");
  EXPECT_FALSE(lines[1]["cancelled"].boolean());
  // steps_done is only recorded when an operation was cancelled.
  EXPECT_TRUE(lines[1]["steps_done"].is_null());
  EXPECT_NE(log({"--last", "2"}).find("  cancelled after 3 of 10 steps\n"), std::string::npos);
}

TEST_F(OperationLog, ALogThatCannotBeWrittenWarnsOnceAndTheOperationsGoOn) {
  // A folder stands where the log file should be, so every write to the log fails.
  fs::create_directory(log_path());  // a folder where the log file should be
  auto w = start();
  ASSERT_EQ(comandas(), 3u);
  for (int i = 0; i < 2; ++i) {
    ui.answers.push_back(true);
    w->click("BtnClearComandas");
  }
  // Both clicks cleared COMANDAS; only the control row remains.
  EXPECT_EQ(comandas(), 1u);  // the control row stays
  std::vector<std::string> warnings;
  for (const std::string& line : ui.lines())
    if (line.find("registro de operaciones") != std::string::npos) warnings.push_back(line);
  // Two operations could not be written, but the warning is shown only once.
  ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(ui.lines());
  EXPECT_EQ(warnings[0].rfind("[Mantora] No se pudo escribir el registro de operaciones " + log_path() + " (", 0), 0u)
      << warnings[0];
  // The operation's own confirmation still reaches the view after the warning.
  EXPECT_EQ(ui.lines().back(), "[Confirmacion] Los Registros han sido borrados");
}

// The log's place cannot be written: end() says so the first time only and
// the operation's dialogs still reach the view.
TEST(OperationRecorder, UnwritableLogPlacesWarnOnce) {
  engine::testing::TempDir dir;
  // One place for each reason: a folder in the file's way, a read-only folder and a read-only
  // file.
  fs::create_directory(dir.file("in-the-way.jsonl"));
  fs::create_directory(dir.file("read-only"));
  fs::permissions(dir.file("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
  std::ofstream(dir.file("read-only.jsonl")) << "{}\n";
  fs::permissions(dir.file("read-only.jsonl"), fs::perms::owner_read);
  // Each with the reason the warning gives, in the technician's words.
  const struct {
    const char* what;
    std::string path, reason;
  } places[] = {
      {"a folder where the file should be", dir.file("in-the-way.jsonl"), "en su lugar hay una carpeta con ese nombre"},
      {"a folder that does not exist", dir.file("missing/mantora-log.jsonl"),
       "la carpeta " + dir.file("missing") + " no existe"},
      {"a read-only folder", dir.file("read-only/mantora-log.jsonl"),
       "no se puede escribir en la carpeta " + dir.file("read-only")},
      {"a read-only file", dir.file("read-only.jsonl"),
       "no se puede escribir en el archivo " + dir.file("read-only.jsonl")},
      {"a file system that takes no new files", "/proc/mantora-log.jsonl", "no se puede escribir en la carpeta /proc"},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    // For the read-only places, access() tells whether this user can still write there; if it can,
    // no failure would occur and the case is skipped.
    const std::string guard = fs::exists(place.path) ? place.path : fs::path(place.path).parent_path().string();
    if (place.path.rfind(dir.file("read-only"), 0) == 0 && ::access(guard.c_str(), W_OK) == 0) {
      std::cout << "skipped: " << place.what << " is writable for this user\n";
      continue;
    }
    ui::ScriptedUi view;
    // The recorder wraps the view: a message passes through to it and is also recorded, and end()
    // writes the record and returns any warning.
    oplog::OperationRecorder recorder(view);
    recorder.set_log_file(place.path);
    recorder.begin("BtnClearComandas", "Limpiar Comandas", std::nullopt);
    recorder.message("Los Registros han sido borrados", "Confirmacion", ui::Icon::Information);
    std::optional<std::string> warning = recorder.end();
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(*warning, "No se pudo escribir el registro de operaciones " + place.path + " (" + place.reason +
                            "). Las operaciones siguen funcionando, pero no quedan registradas.");
    // The second end() on the same recorder returns no warning, even though the write fails again.
    recorder.begin("BtnClearComandas", "Limpiar Comandas", std::nullopt);
    EXPECT_FALSE(recorder.end().has_value());
    EXPECT_EQ(view.lines(), std::vector<std::string>{"[Confirmacion] Los Registros han sido borrados"});
  }
  // Gives the owner full access back to the folder that was made read-only.
  fs::permissions(dir.file("read-only"), fs::perms::owner_all);
}

// Texts go into the log exactly, as valid one-line JSON, whatever they hold.
TEST(OperationLogJson, TextsAreEscapedAndInvalidUtf8Replaced) {
  // Each case gives the input text, its exact one-line JSON and the text that parsing that JSON
  // gives back.
  const struct {
    std::string text, json, read_back;
  } cases[] = {
      {"plain", R"("plain")", "plain"},
      {"say \"no\" \\ C:\\x", R"("say \"no\" \\ C:\\x")", "say \"no\" \\ C:\\x"},
      {"line\nbreak\r\ttab", R"("line\nbreak\r\ttab")", "line\nbreak\r\ttab"},
      {std::string("nul\0bell\x07"
                   "del\x7f",
                   13),
       R"("nul\u0000bell\u0007del\u007f")",
       std::string("nul\0bell\x07"
                   "del\x7f",
                   13)},
      {"año € \xF0\x9F\x8D\x95", "\"año € \xF0\x9F\x8D\x95\"", "año € \xF0\x9F\x8D\x95"},
      {"cp1252 a\xF1o", "\"cp1252 a\xEF\xBF\xBDo\"", "cp1252 a\xEF\xBF\xBDo"},  // a Windows-1252 ñ
      {"stray \x80 cut \xC3", "\"stray \xEF\xBF\xBD cut \xEF\xBF\xBD\"", "stray \xEF\xBF\xBD cut \xEF\xBF\xBD"},
      {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\"", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
       "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"big \xF4\x90\x80\x80", "\"big \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
       "big \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // dump() must produce exactly the expected line, escapes and replacements included.
    const std::string line = Value(c.text).dump();
    EXPECT_EQ(line, c.json);
    std::optional<Value> back = Value::parse(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->text(), c.read_back);
    // valid_utf8 alone gives the same replaced text that the parse round trip returns.
    EXPECT_EQ(oplog::json::valid_utf8(c.text), c.read_back);
  }
}

TEST(OperationLogJson, ReadsWhatOthersWriteAndRefusesWhatIsNotJson) {
  std::optional<Value> v = Value::parse(R"( {"a": [1, -2.5e3, true, null], "b": "\u00f1\ud83c\udf55\ud800x"} )");
  ASSERT_TRUE(v.has_value());
  // The dump writes -2.5e3 as -2500, turns the escapes into raw UTF-8 and replaces the lone
  // surrogate.
  EXPECT_EQ(v->dump(), "{\"a\":[1,-2500,true,null],\"b\":\"ñ\xF0\x9F\x8D\x95\xEF\xBF\xBDx\"}");
  // Refused: empty text, an unclosed object, a trailing comma, a missing colon, an unterminated
  // string, a raw tab inside a string, two values, a bad literal and trailing text.
  for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "\"open", "\"tab\there\"", "1 2", "nul", "{\"a\":1}x"})
    EXPECT_FALSE(Value::parse(bad).has_value()) << bad;
  // readable() wraps a line that is not JSON instead of failing on it.
  EXPECT_EQ(oplog::readable("not json"), "(not a line of the operation log: not json)\n");
}

}  // namespace
}  // namespace mantora::console
