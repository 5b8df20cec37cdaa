// Start-up of the console: the access password, `acceso`, the database
// path and the connection.
#include <gtest/gtest.h>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

using testing::at;

// Tests set the member now before start, and the window's clock reads it.
class Startup : public testing::ConsoleHome {
 protected:
  // A window whose clock reads `now` and whose home is the test folder; the
  // right password for 14:05 is queued.
  std::unique_ptr<Inicio> window() {
    // The lambda captures this, so the clock returns now as it is when Inicio reads it, not as it
    // was when the window was built.
    return std::make_unique<Inicio>(ui, StartupOptions{home(), [this] { return now; }});
  }
  // Queues the answer, replaces any earlier window with a new one, and starts it.
  StartResult start_with(const std::string& password) {
    ui.inputs.push_back(password);
    w = window();
    return w->start();
  }

  ui::ScriptedUi ui;
  std::tm now = at(14, 5);
  std::unique_ptr<Inicio> w;
};

const char* kPrompt = "[Mantora]  Ingrese el Password  -> ";

TEST_F(Startup, PasswordFollowsTheClockAtTheMomentOfTheCheck) {
  make_database("pos.mdb");
  write_acceso(file("pos.mdb") + "\n");
  struct Case {
    int hour, minute;
    const char* answer;
    bool accepted;
  };
  // The password is the two-digit minute followed by the two-digit hour: 14:05 gives 0514, 9:30
  // gives 3009, 0:00 gives 0000. The reversed 1405 or 0930, the unpadded 514, padding spaces and
  // an empty answer are refused.
  const Case cases[] = {
      {14, 5, "0514", true},  {0, 0, "0000", true},   {9, 30, "3009", true},   {23, 59, "5923", true},
      {14, 5, "1405", false}, {14, 5, "514", false},  {14, 5, " 0514", false}, {14, 5, "0514 ", false},
      {14, 5, "", false},     {9, 30, "0930", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + " at " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    ui.clear();
    now = at(c.hour, c.minute);
    StartResult r = start_with(c.answer);
    ASSERT_GE(ui.lines().size(), 1u);
    // The echo shows one star per character of the answer, refused or not.
    EXPECT_EQ(ui.lines()[0], kPrompt + std::string(std::string(c.answer).size(), '*'));
    EXPECT_EQ(ui.shown()[0].title, "Mantora");
    EXPECT_EQ(ui.shown()[0].text, " Ingrese el Password ");
    if (c.accepted) {
      EXPECT_EQ(r, StartResult::Started);
      EXPECT_EQ(ui.lines().size(), 1u);
      EXPECT_FALSE(w->closed());
    } else {
      EXPECT_EQ(r, StartResult::PasswordRefused);
      ASSERT_EQ(ui.lines().size(), 2u);
      EXPECT_EQ(ui.lines()[1], "[Error] La clave Incorrecta");
      EXPECT_EQ(ui.shown()[1].icon, ui::Icon::Error);
      EXPECT_TRUE(w->closed());
      EXPECT_EQ(w->RutaBD, "");  // acceso is not read after a refusal
    }
  }
}

TEST_F(Startup, CancelledPromptIsRefused) {
  // No answer is queued, so the prompt is cancelled and counts as refused.
  w = window();
  EXPECT_EQ(w->start(), StartResult::PasswordRefused);
  EXPECT_EQ(ui.lines(),
            (std::vector<std::string>{std::string(kPrompt) + "(cancelled)", "[Error] La clave Incorrecta"}));
}

// A Ui on which the clock moves on while the input box is open.
class SlowTypist : public ui::ScriptedUi {
 public:
  // Must point at the test's clock before start, since input_box writes through it.
  std::tm* clock = nullptr;
  std::tm after;
  // Hands back the queued answer, then moves the clock on; only the reads made after the box
  // closes see 14:06.
  std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                       const std::string& default_text, bool masked) override {
    auto answer = ScriptedUi::input_box(prompt, title, default_text, masked);
    *clock = after;  // the technician confirms a minute later
    return answer;
  }
};

TEST_F(Startup, ClockIsReadWhenTheAnswerIsConfirmed) {
  make_database("pos.mdb");
  // acceso has no line ending here, and its single line is still read.
  write_acceso(file("pos.mdb"));
  struct Case {
    const char* answer;
    bool accepted;
  };
  // Opened at 14:05, confirmed at 14:06.
  const Case cases[] = {{"0514", false}, {"0614", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SlowTypist typist;
    std::tm clock = at(14, 5);
    typist.clock = &clock;
    typist.after = at(14, 6);
    typist.inputs.push_back(c.answer);
    // The clock is captured by reference, so the window sees the value SlowTypist wrote.
    Inicio window(typist, StartupOptions{home(), [&] { return clock; }});
    EXPECT_EQ(window.start() == StartResult::Started, c.accepted);
  }
}

TEST_F(Startup, MissingAccesoStopsNamingTheFolder) {
  EXPECT_EQ(start_with("0514"), StartResult::NoDatabase);
  EXPECT_EQ(ui.lines().back(), "[Mantora] No se encontró el archivo acceso en " + home());
  EXPECT_EQ(ui.shown().back().icon, ui::Icon::Error);
  EXPECT_TRUE(w->closed());
  // Start-up creates nothing in the home folder, not even acceso.
  EXPECT_TRUE(home_listing().empty());  // nothing written
}

TEST_F(Startup, EmptyAccesoStops) {
  // An acceso whose first line is empty is refused even when a path follows on the second line.
  for (const char* content : {"", "\n", "\r\n",
                              "\n"
                              "C:\\pos.mdb\n"}) {
    SCOPED_TRACE(content);
    ui.clear();
    write_acceso(content);
    EXPECT_EQ(start_with("0514"), StartResult::NoDatabase);
    EXPECT_EQ(ui.lines().back(),
              "[Mantora] El archivo " + file("acceso") + " no indica la ruta de la base de datos en su primera línea");
    EXPECT_EQ(home_listing(), std::vector<std::string>{"acceso"});
  }
}

TEST_F(Startup, MissingDatabaseStopsNamingThePath) {
  write_acceso(file("nada.mdb") + "\n");
  EXPECT_EQ(start_with("0514"), StartResult::NoDatabase);
  const std::string& last = ui.lines().back();
  EXPECT_EQ(last, "[Mantora] No se encontró la base de datos " + file("nada.mdb"));
  EXPECT_EQ(ui.shown().back().icon, ui::Icon::Error);
  EXPECT_EQ(home_listing(), std::vector<std::string>{"acceso"});  // no database file was made
}

TEST_F(Startup, OnlyTheFirstLineOfAccesoCounts) {
  make_database("pos.mdb");
  // The CRLF is stripped from the first line, and the second path is ignored.
  write_acceso(file("pos.mdb") + "\r\n" + file("otra.mdb") + "\r\n");
  ASSERT_EQ(start_with("0514"), StartResult::Started);
  EXPECT_EQ(w->RutaBD, file("pos.mdb"));
  // The folder keeps its trailing separator and the file name is what follows it.
  EXPECT_EQ(w->CarpetaBD, home() + "/");
  EXPECT_EQ(w->ArchivoBD, "pos.mdb");
  EXPECT_EQ(w->dao().RutaBaseDatos(), file("pos.mdb"));
  // A .mdb is opened with the Jet provider; a .accdb with ACE, as the next test shows.
  EXPECT_EQ(w->dao().provider(), "Microsoft.Jet.OLEDB.4.0");
  EXPECT_EQ(w->current_page(), 0);
  EXPECT_EQ(ui.lines().size(), 1u);  // the prompt only
}

TEST_F(Startup, EncryptedAccdbOpensWithThePassword) {
  make_database("pos.accdb");
  write_acceso(file("pos.accdb"));
  ASSERT_EQ(start_with("0514"), StartResult::Started);
  EXPECT_EQ(w->dao().provider(), "Microsoft.ACE.OLEDB.12.0");
  // Reading a settings row shows the encrypted file was opened with the right password.
  auto rs = w->dao().Query("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Clave'");
  EXPECT_EQ(rs->field("DESCRIPCION").text(), "K1");
}

TEST_F(Startup, RelativePathResolvesInTheProgramFolder) {
  make_database("pos.mdb");
  write_acceso("pos.mdb\n");
  ASSERT_EQ(start_with("0514"), StartResult::Started);
  // Start-up makes the home folder current, so the relative path opens; CarpetaBD stays empty
  // because the path holds no separator.
  EXPECT_EQ(std::filesystem::current_path().string(), home());
  EXPECT_EQ(w->CarpetaBD, "");
  EXPECT_EQ(w->ArchivoBD, "pos.mdb");
}

TEST_F(Startup, PathIsCutAtTheLastSeparator) {
  struct Case {
    const char* ruta;
    const char* carpeta;
    const char* archivo;
  };
  // The path is cut after the last '\' or '/': a path ending in a separator gives an empty file
  // name, and one with no separator gives an empty folder.
  const Case cases[] = {
      {"C:\\BrivelPOS\\Datos\\pos.accdb", "C:\\BrivelPOS\\Datos\\", "pos.accdb"},
      {"D:\\pos.mdb", "D:\\", "pos.mdb"},
      {"/srv/pos/pos.accdb", "/srv/pos/", "pos.accdb"},
      {"C:\\Datos\\", "C:\\Datos\\", ""},
      {"pos.mdb", "", "pos.mdb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ruta);
    write_acceso(std::string(c.ruta) + "\r\n");
    // The result is not checked: the path is split before the file is looked for.
    start_with("0514");  // none of these files exists
    EXPECT_EQ(w->RutaBD, c.ruta);
    EXPECT_EQ(w->CarpetaBD, c.carpeta);
    EXPECT_EQ(w->ArchivoBD, c.archivo);
  }
}

TEST_F(Startup, RutaAplicacionMakesTheFolderCurrent) {
  // A trailing slash is dropped from the folder returned, and that folder becomes the current one.
  EXPECT_EQ(RutaAplicacion(home() + "/"), home());
  EXPECT_EQ(std::filesystem::current_path().string(), home());
  std::filesystem::create_directory(file("sub"));
  EXPECT_EQ(RutaAplicacion("sub"), file("sub"));  // relative to the current folder
  EXPECT_EQ(std::filesystem::current_path().string(), file("sub"));
  // Without an override: the executable's own folder.
  std::string exe_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  EXPECT_EQ(RutaAplicacion(), exe_folder);
}

// A failed Query shows one Error 3078 box naming the table and ends the handler; a failed comando
// shows its own box, returns -1 and lets the handler go on.
TEST_F(Startup, FailedQueryInsideAHandlerIsShownAndEndsIt) {
  make_database("pos.mdb");
  write_acceso(file("pos.mdb"));
  ASSERT_EQ(start_with("0514"), StartResult::Started);
  ui.clear();
  bool went_on = false;
  w->set_handler("Command11", [&](Inicio& self) {
    self.dao().Query("SELECT * FROM NoExiste");
    went_on = true;
  });
  w->click("Command11");
  EXPECT_FALSE(went_on);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_EQ(ui.lines()[0].rfind("[Mantora] Error 3078 (", 0), 0u) << ui.lines()[0];
  EXPECT_NE(ui.lines()[0].find("NoExiste"), std::string::npos) << ui.lines()[0];
  // A failed statement is reported by comando itself and the handler goes on.
  w->set_handler("Command11", [&](Inicio& self) {
    EXPECT_EQ(self.dao().comando("DELETE FROM NoExiste"), -1);
    went_on = true;
  });
  ui.clear();
  w->click("Command11");
  EXPECT_TRUE(went_on);
  ASSERT_EQ(ui.lines().size(), 1u);
  EXPECT_NE(ui.lines()[0].find("in procedure comando of Módulo de clase DAO_General"), std::string::npos);
}

// A table group that counts how often it is made.
struct Group {
  // made counts constructions across the whole test program; static inline gives the one shared
  // counter.
  Group(data::DAO_General& dao, ui::Ui&) : dao(&dao) { ++made; }
  data::DAO_General* dao;
  static inline int made = 0;
};

// group<T> builds its group on first use, passes it the window's own dao, and returns that same
// object on every later call.
TEST_F(Startup, TableGroupsAreMadeOnFirstUseAndKept) {
  make_database("pos.mdb");
  write_acceso(file("pos.mdb"));
  ASSERT_EQ(start_with("0514"), StartResult::Started);
  Group& first = w->group<Group>();
  Group& again = w->group<Group>();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(Group::made, 1);
  EXPECT_EQ(first.dao, &w->dao());
}

}  // namespace
}  // namespace mantora::console
