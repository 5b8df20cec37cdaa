// console_fixture.h — a program folder for console tests: a temporary home
// with an `acceso` file, a small database, a fixed clock, and the current
// directory put back afterwards (start-up moves into the home folder).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/cli/run_command.h"
#include "engine/database.h"
#include "engine/test_db.h"
#include "posdb/builder.h"
#include "posdb/demo.h"

namespace mantora::console::testing {

/// A local time of day on some date.
inline std::tm at(int hour, int minute) {
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = hour;
  t.tm_min = minute;
  return t;
}

class ConsoleHome : public ::testing::Test {
 protected:
  ConsoleHome() : saved_cwd_(std::filesystem::current_path()) {}
  ~ConsoleHome() override { std::filesystem::current_path(saved_cwd_); }

  /// The home folder, without a trailing separator.
  std::string home() const { return std::filesystem::path(dir.file("x")).parent_path().string(); }
  std::string file(const std::string& name) const { return dir.file(name); }

  /// Writes `acceso` with exactly these bytes.
  void write_acceso(const std::string& bytes) const { std::ofstream(file("acceso"), std::ios::binary) << bytes; }
  /// A new point-of-sale database in the home folder (encrypted for
  /// .accdb) with the system key, the branch code and the control row of
  /// a working day on 7 March 2024.
  std::string make_database(const std::string& name) const {
    auto db = posdb::create_database(file(name), posdb::Shape::Current);
    db->execute("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Clave', 'K1', '0', 0)");
    db->execute(
        "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES ('Codigo Sucursales y Agencias', '001', '0', 0)");
    db->execute(
        "INSERT INTO COMANDAS (NombreProducto, Fecha, Valor, IdFactura, IdProducto) "
        "VALUES ('Registro de Control', #2024/03/07#, 0, 1, 1)");
    return file(name);
  }
  /// A demo database pos.accdb (encrypted) in the home folder, named by
  /// `acceso`.
  void write_demo(const posdb::DemoOptions& options) const {
    auto db = posdb::create_database(file("pos.accdb"), options.shape);
    posdb::write_demo(*db, options);
    write_acceso(file("pos.accdb") + "\n");
  }
  /// `mantora run ARGS --password 0514 --home HOME`, the password typed at
  /// 14:05: expects exit status 0 and returns the lines printed.
  std::vector<std::string> run_lines(std::vector<std::string> args) const {
    std::ostringstream out, err;
    args.insert(args.end(), {"--password", "0514", "--home", home()});
    EXPECT_EQ(cli::run_command(args, out, err, "", [] { return at(14, 5); }), 0) << err.str();
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  /// The names in the home folder, sorted.
  std::vector<std::string> home_listing() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(home())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::testing::TempDir dir;

 private:
  std::filesystem::path saved_cwd_;
};

}  // namespace mantora::console::testing
