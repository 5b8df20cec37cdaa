// Start-up on files that are not a usable database: each is refused with a
// message in the console's language that says what is wrong with that file,
// and start-up never creates or changes the file it opens. A read-only
// database opens, says so once, and leaves nothing beside it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "console/console_fixture.h"
#include "console/inicio.h"
#include "engine/database.h"
#include "support/other_user.h"
#include "ui/scripted_ui.h"

namespace mantora::console {
namespace {

using testing::at;

std::string bytes_of(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

class StartupFiles : public testing::ConsoleHome {
 protected:
  StartResult start_on() {
    ui.inputs.push_back("0514");
    w = std::make_unique<Inicio>(ui, StartupOptions{home(), [] { return at(14, 5); }});
    return w->start();
  }
  ui::ScriptedUi ui;
  std::unique_ptr<Inicio> w;
};

TEST_F(StartupFiles, UnusableFilesAreRefusedUntouchedWithWhatIsWrong) {
  const std::string not_ours = " no es una base de datos del punto de venta";
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;  // writes the file (nothing: missing)
    std::string says;                              // the message after the path
  };
  const Case cases[] = {
      {"falta.mdb", nullptr, ""},
      {"vacia.mdb", [](const std::string& p) { std::ofstream(p, std::ios::binary); }, not_ours},
      {"vacia.accdb", [](const std::string& p) { std::ofstream(p, std::ios::binary); }, not_ours},
      {"texto.mdb", [](const std::string& p) { std::ofstream(p) << "no soy una base de datos\n"; }, not_ours},
      // A database, but not the point of sale's: it has no settings table.
      {"ajena.mdb",
       [](const std::string& p) { engine::Database::create(p, "")->execute("CREATE TABLE Otra (id LONG)"); }, not_ours},
      {"ajena.accdb",
       [](const std::string& p) {
         engine::Database::create(p, engine::kDatabasePassword)->execute("CREATE TABLE Otra (id LONG)");
       },
       not_ours},
      // Encrypted with another password: only the .accdb, opened with the
      // password, can be said to have the wrong one.
      {"otra_clave.accdb",
       [](const std::string& p) { engine::Database::create(p, "otra")->execute("CREATE TABLE XX0100 (id LONG)"); },
       " no abre con la clave de las bases de datos del punto de venta"},
      {"cifrada.mdb",
       [](const std::string& p) { engine::Database::create(p, "otra")->execute("CREATE TABLE XX0100 (id LONG)"); },
       not_ours},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = file(c.name);
    if (c.make) c.make(path);
    write_acceso(path + "\n");
    const std::string before = bytes_of(path);
    const std::vector<std::string> listing = home_listing();
    ui.clear();
    EXPECT_EQ(start_on(), StartResult::NoDatabase);
    EXPECT_TRUE(w->closed());
    const std::string expected =
        c.make ? "[Mantora] El archivo " + path + c.says : "[Mantora] No se encontró la base de datos " + path;
    const std::string& last = ui.lines().back();
    if (std::string(c.name) == "otra_clave.accdb") {
      EXPECT_EQ(last.rfind("[Mantora] La base de datos " + path + c.says, 0), 0u) << last;
    } else {
      EXPECT_EQ(last, expected);
    }
    EXPECT_EQ(last.find("Not "), std::string::npos) << last;  // nothing in English
    if (std::string(c.name).ends_with(".mdb")) {
      EXPECT_EQ(last.find("clave"), std::string::npos) << last;
    }
    EXPECT_EQ(ui.shown().back().icon, ui::Icon::Error);
    w.reset();
    EXPECT_EQ(bytes_of(path), before);
    EXPECT_EQ(home_listing(), listing);  // no -wal, -shm or new file
    if (!c.make) {
      EXPECT_FALSE(std::filesystem::exists(path));
    }
  }
}

// A read-only file (here: a database the technician's account may not
// write, as a user who is not root) opens read-only: one message says so,
// the fills write nothing back, nothing is left beside the file, an
// operation that writes stops with one message, and the operation log in
// that read-only folder gives its one warning.
TEST_F(StartupFiles, ReadOnlyDatabaseOpensAndSaysSoOnce) {
  const std::string path = make_database("pos.mdb");
  write_acceso(path + "\n");
  std::filesystem::permissions(home(), std::filesystem::perms(0755));
  std::filesystem::permissions(path, std::filesystem::perms(0444));
  std::filesystem::permissions(file("acceso"), std::filesystem::perms(0444));
  const std::string before = bytes_of(path);

  // The child runs as a user who cannot write the file and reports its Ui
  // lines and the folder's listing.
  const std::optional<std::string> reported = test_support::as_another_user([&] {
    ui::ScriptedUi child_ui;
    child_ui.inputs.push_back("0514");
    std::string report;
    {
      Inicio window(child_ui, StartupOptions{home(), [] { return at(14, 5); }});
      bool started = window.start() == StartResult::Started;
      window.activate();
      window.set_handler("Command11", [](Inicio& self) {
        self.dao().comando("UPDATE XX0100 SET DESCRIPCION = 'x'");
        self.ui().message("hecho", "", ui::Icon::None);
      });
      window.click("Command11");
      report += started ? "started\n" : "not started\n";
      report += window.read_only() ? "read-only\n" : "writable\n";
      for (const std::string& l : child_ui.lines()) report += l + "\n";
      report += "--\n";
      for (const auto& e : std::filesystem::directory_iterator(home())) report += e.path().filename().string() + "\n";
    }
    return report;
  });
  ASSERT_TRUE(reported.has_value());
  const std::string& report = *reported;

  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = report.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(report.substr(start, end - start));
  const std::vector<std::string> expected = {
      "started",
      "read-only",
      "[Mantora]  Ingrese el Password  -> ****",
      "[Mantora] La base de datos " + path +
          " es de solo lectura: se puede consultar, pero las operaciones que escriben en ella fallarán",
      "[Mantora] La base de datos es de solo lectura (error 3051). La operación se detuvo y no se guardó nada de su "
      "último paso.",
      "[Mantora] No se pudo escribir el registro de operaciones " + home() +
          "/mantora-log.jsonl (no se puede escribir en la carpeta " + home() +
          "). Las operaciones siguen funcionando, pero no quedan registradas.",
      "--",
  };
  ASSERT_GE(lines.size(), expected.size()) << report;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected)
      << report;
  std::vector<std::string> listed(lines.begin() + static_cast<long>(expected.size()), lines.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"acceso", "pos.mdb"}));
  EXPECT_EQ(home_listing(), (std::vector<std::string>{"acceso", "pos.mdb"}));
  EXPECT_EQ(bytes_of(path), before);
  std::filesystem::permissions(path, std::filesystem::perms(0644));
}

// The origin code is the key followed by the branch code, read in that
// order: with the settings table gone, the key's failed read ends the fill
// with one message, before the branch code's reader shows a box of its own.
TEST_F(StartupFiles, ActivationReadsTheKeyBeforeTheBranchCode) {
  write_acceso(make_database("pos.mdb") + "\n");
  ASSERT_EQ(start_on(), StartResult::Started);
  engine::Database::open(file("pos.mdb"), "")->execute("DROP TABLE XX0100");
  ui.clear();
  w->activate();
  ASSERT_EQ(ui.lines().size(), 1u) << ui.lines().back();
  EXPECT_EQ(ui.lines()[0].rfind("[Mantora] Error 3078 (", 0), 0u) << ui.lines()[0];
}

}  // namespace
}  // namespace mantora::console
