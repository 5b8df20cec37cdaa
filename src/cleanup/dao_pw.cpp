// dao_pw.cpp — the support user.
#include "cleanup/dao_pw.h"

#include "data/table_clear.h"

namespace mantora::cleanup {

using data::Variant;

// Rows sharing the lowest IDTERCERO are kept first, so PrimerUsuario then finds either an empty
// table or that first user to rewrite.
void Dao_Pw::limpiarTabla() {
  data::keep_lowest_key(dao_, "SELECT MIN(IDTERCERO) AS ID FROM PW", "ID", "DELETE FROM PW WHERE IDTERCERO <> ?");
  PrimerUsuario();
}

void Dao_Pw::PrimerUsuario() {
  // Ordered by IDTERCERO so that the row the else branch rewrites is the lowest-keyed one, the one
  // limpiarTabla leaves.
  auto rs = dao_.Query("SELECT * FROM PW ORDER BY IDTERCERO");
  if (rs->eof() || rs->bof() || rs->record_count() < 1) {
    // With no user at all, the third party is written before its user, both under IdTercero 2, so
    // the new user row has a matching TERCEROS record.
    dao_.comando(
        "Insert Into "
        "TERCEROS (IdTercero, IdDocumento, Nombre, Representante, TipoDocumento, Persona, GranContribuyente, "
        "Autorretenedor, Regimen, Direccion, Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, FNacimiento, "
        "FIngreso, FRetiro, Proveedor, Cliente, Empleado, Socio, Otro, SyA) "
        "VALUES(2, '5020734816-1', 'BRIVEL', 'No Definido', 'No Definido', 'No Definido', 'No', 'No', 'No Definido', "
        "'No Definido', 'No Definido', 'Actualizado', 'No Definido', 'No Definido', '0', 'No Definido', '00:00:00', "
        "'00:00:00', '00:00:00', False, False, true, False, False, False) ");
    dao_.comando(
        "Insert Into "
        "PW (IDTERCERO, IDEMPLEADO, NOMBRE, PW, DOCUMENTO, NICK, ACCESO, LABOR, LUGAR, FECHA, BASE, ACTUALIZA, "
        "DIRECCION, TELEFONO) "
        "VALUES(2, 101, 'BRIVEL', '7381', '342302391', 'BRIVEL', 'MAESTRO', 'MAESTRO', 'BRIVEL', '01/01/01', 0, ' ', "
        "'BRIVEL', 'BRIVEL')");
  } else {
    // The first user is overwritten field by field in place; its IdTercero and any column not set
    // here keep their values.
    rs->set_field("IdEmpleado", Variant(int32_t{101}));
    rs->set_field("nombre", Variant("DARUZUVOVA BRIVEL"));
    rs->set_field("pw", Variant("7381"));
    rs->set_field("Documento", Variant("502734816-1"));
    rs->set_field("nick", Variant("BRIVEL"));
    rs->set_field("acceso", Variant("MAESTRO"));
    rs->set_field("labor", Variant("MANTORA"));
    rs->set_field("lugar", Variant("Bogota Colombia"));
    rs->set_field("fecha", Variant("01/01/01"));
    rs->set_field("Base", Variant(int32_t{0}));
    rs->update();
  }
  // The recordset is closed on both branches before the message, which is shown whether a user was
  // inserted or rewritten.
  rs->close();
  ui_.message("Se ha vuelto a crear el usuario BRIVEL con clave 1017381 y acceso de maestro", "Creacion de Usuario",
              ui::Icon::Information);
}

}  // namespace mantora::cleanup
