// dao_xx0100.h — DAO_XX0100: the point-of-sale program's settings, kept as
// named rows of XX0100 (NOMBRE, DESCRIPCION, VR, Vr2), its module switches
// (Funciones.Activa), the configuration reset and the printer settings.
//
// Writers update the row first and insert it only when the update touched
// no row (a failed update inserts nothing). Values written into statement
// text have their quotes doubled, so a value is stored exactly as typed.
// Readers give the documented default for a missing row and empty text or
// 0 for a null value. Failures of writes are reported by DAO_General.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/dao_general.h"
#include "settings/database_file.h"
#include "ui/ui.h"

namespace mantora::settings {

/// One printer setting (a row whose NOMBRE begins with "IMPRIME").
struct DatosImpresora {
  std::string dispositivo;      // DESCRIPCION: the device to print to, or "Ninguna"
  std::string suplente;         // VR: the substitute device, or "Ninguna"
  std::string nombre;           // the role: NOMBRE from its 9th character
  int16_t indice = 0;           // position of the printer the next test prints to
  int16_t indice_suplente = 0;  // position of the substitute printer
};

class DAO_XX0100 {
 public:
  /// The most characters a setting holds: its DESCRIPCION (50), or for the
  /// long texts (names, addresses) DESCRIPCION and VR (50 + 255).
  static constexpr size_t kValueLength = 50;
  static constexpr size_t kLongValueLength = 50 + 255;

  DAO_XX0100(data::DAO_General& dao, ui::Ui& ui) : dao_(dao), ui_(ui) {}

  // The system key and branch.
  void SetClave(const std::string& valor);
  std::string GetClave();
  std::string GetIdSyA();
  std::string getRegimen();
  void setCodigoSyA(const std::string& valor);
  std::string getCodigoSyA();
  void setNombreSyA(const std::string& valor);
  std::string getNombreSyA();

  // Generic settings.
  void setVariable(const std::string& nombre, const std::string& valor);
  std::string getVariable(const std::string& nombre);
  /// A 0/1 flag by name (0 for a missing row, a null or a non-number).
  int16_t getOperacionActiva(const std::string& nombre);
  /// The parameter-form write of a flag check box (value 0 or 1).
  void setOperacionActiva(const std::string& nombre, int16_t valor);

  // Named switches.
  void setComandaTablet(const std::string& valor);
  void setNumeracionCuentasAbiertas(const std::string& valor);
  void setValePromocion(const std::string& valor);
  int16_t getComandaTablet();
  int16_t getNumeracionCuentasAbiertas();
  int16_t getValePromocion();
  int16_t getConsultaWeb();

  // Long texts (split at 50 characters into DESCRIPCION and VR).
  void setNombreSincronizador(const std::string& valor);
  void setDireccionTeamViewer(const std::string& valor);
  void setDireccionWamp(const std::string& valor);
  std::string getDireccionTeamViewer();
  std::string getDireccionWamp();

  // Numbering.
  int32_t getIdFacturaSiguiente();
  int32_t getDocumentoFacturaF2();
  /// "Factura Documento 1" from the F2 field (update, else insert).
  void setDocumentoFacturaF2(int16_t numero);
  /// "Numero Devolucion" (literal form).
  void setNumeroDevolucion(const std::string& numero);

  // Configuration reset and modules.
  void InicializaDatos();
  void RestaurarFuncionesMaestro();
  void setModulo(bool activa, const std::string& nombre);
  bool getModulo(const std::string& nombre);
  void setAllModulos();
  void setHabilitarModulos();

  /// Compacts the database at `bd.ruta`, which the caller has closed, and
  /// keeps the uncompacted file as the backup `bd.carpeta` + `stamp` (the
  /// hour, "yyyymmddhh") + extension, or the first free name after it. Refuses
  /// while another program holds the file or while a file "copia" +
  /// extension exists (it is never deleted). The live path never goes
  /// missing, and a failure leaves the database as it was; the connection
  /// is opened again on `bd.ruta` in every case. Shows the outcome titled
  /// "Compactación de la Base de Datos"; true when the compaction was done.
  bool CompactarBase(const DatabaseLocation& bd, const std::string& stamp);

  /// The printer settings, with their positions among `installed` printers.
  std::vector<DatosImpresora> ListarImpresoras(const std::vector<std::string>& installed);

 private:
  std::string read_top1(const std::string& nombre, bool* found);
  std::string read_long(const std::string& nombre);
  std::string read_row(const std::string& nombre);
  void write_literal(const std::string& nombre, const std::string& valor);
  void write_long(const std::string& nombre, const std::string& valor);
  int16_t read_flag(const std::string& nombre, int16_t missing, int16_t null_value);

  data::DAO_General& dao_;
  ui::Ui& ui_;
};

}  // namespace mantora::settings
