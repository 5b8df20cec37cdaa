// schema_system.cpp — settings, functions and rights, users and third parties,
// the communications queue, branches, the category panel, attendance,
// reservations, ratings, promotions, tables and zones, cash handovers.
//
// Type choices that the console's statements depend on:
// - terceros.IdTercero and PW.IDTERCERO are numbers given by the program, not
//   auto-numbers; terceros is keyed by IdTercero, so re-inserting the support
//   third party fails as the user restore expects.
// - XX0100.VR holds the part of a long value past its first 50 characters, so
//   it gets the full text width.
// - Access DDL's INTEGER is a 32-bit number, so the INTEGER columns of the
//   tables the upgrade and the panels create are LONG here.
#include <string>

#include "posdb/schema_tables.h"

namespace mantora::posdb::detail {

namespace {

// Named settings of the point-of-sale program.
TablePlan xx0100() {
  return {
      "XX0100",
      true,
      true,
      {
          col("NOMBRE", "VARCHAR(50)"),
          col("DESCRIPCION", "VARCHAR(50)"),
          col("VR", "VARCHAR(255)"),
          col("Vr2", "LONG"),
      },
      {
          {{"NOMBRE"}},
      },
      {},
  };
}

// Functions of the point-of-sale program; Activa is the module switch that
// the upgrade adds.
TablePlan funciones() {
  return {
      "Funciones",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Entidad", "VARCHAR(50)"),
          col("Funcion", "VARCHAR(100)"),
          added("Activa", "YESNO"),
      },
      {
          {{"Entidad"}},
      },
      {},
  };
}

// Rights of the access profiles: one row per profile and function.
TablePlan acceso_funcion() {
  return {
      "Acceso-Funcion",
      true,
      true,
      {
          col("ACCESO", "VARCHAR(50)"),
          col("IDFUNCION", "LONG"),
      },
      {
          {{"ACCESO"}},
      },
      {},
  };
}

// Access profiles; only the import names the table.
TablePlan accesos() {
  return {
      "Accesos",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("ACCESO", "VARCHAR(50)"),
          col("DESCRIPCION", "VARCHAR(100)"),
      },
      {},
      {},
  };
}

// Per-terminal preferences; only the import names the table.
TablePlan preferencias_x() {
  return {
      "PreferenciasX",
      true,
      true,
      {
          col("Nombre", "VARCHAR(50)"),
          col("Valor", "VARCHAR(255)"),
      },
      {},
      {},
  };
}

// Users, in the order the support-user insert lists them.
TablePlan pw() {
  return {
      "PW",
      true,
      true,
      {
          col("IDTERCERO", "LONG"),
          col("IDEMPLEADO", "LONG"),
          col("NOMBRE", "VARCHAR(200)"),
          col("PW", "VARCHAR(50)"),
          col("DOCUMENTO", "VARCHAR(50)"),
          col("NICK", "VARCHAR(50)"),
          col("ACCESO", "VARCHAR(50)"),
          col("LABOR", "VARCHAR(50)"),
          col("LUGAR", "VARCHAR(100)"),
          col("FECHA", "DATETIME"),
          col("BASE", "DOUBLE"),
          col("ACTUALIZA", "VARCHAR(50)"),
          col("DIRECCION", "VARCHAR(250)"),
          col("TELEFONO", "VARCHAR(50)"),
      },
      {},
      {"IDTERCERO"},
  };
}

// Third parties, in the order the duplicate removal lists them; Departamento,
// which the upgrade adds after Cupo, follows. TipoDocumento is wider than the
// reservations' copy of it because the support third party is written with
// 'No Definido'.
TablePlan terceros() {
  return {
      "terceros",
      true,
      true,
      {
          col("IdTercero", "LONG"),
          col("IdDocumento", "VARCHAR(50)"),
          col("Nombre", "VARCHAR(200)"),
          col("Representante", "VARCHAR(200)"),
          col("TipoDocumento", "VARCHAR(50)"),
          col("Persona", "VARCHAR(50)"),
          col("GranContribuyente", "VARCHAR(10)"),
          col("Autorretenedor", "VARCHAR(10)"),
          col("Regimen", "VARCHAR(50)"),
          col("Direccion", "VARCHAR(250)"),
          col("Ciudad", "VARCHAR(100)"),
          col("Telefono1", "VARCHAR(50)"),
          col("Telefono2", "VARCHAR(50)"),
          col("Mail", "VARCHAR(100)"),
          col("Sangre", "VARCHAR(10)"),
          col("Comentarios", "VARCHAR(255)"),
          col("FNacimiento", "DATETIME"),
          col("FIngreso", "DATETIME"),
          col("FRetiro", "DATETIME"),
          col("Proveedor", "YESNO"),
          col("Cliente", "YESNO"),
          col("Empleado", "YESNO"),
          col("Socio", "YESNO"),
          col("Otro", "YESNO"),
          col("SyA", "YESNO"),
          col("IdCliente", "VARCHAR(50)"),
          col("Actividad", "VARCHAR(100)"),
          col("Retefuente", "DOUBLE"),
          col("sReteICA", "VARCHAR(50)"),
          col("nReteICA", "DOUBLE"),
          added("Cupo", "SINGLE"),
          added("Departamento", "VARCHAR(250)"),
      },
      {
          {{"IdDocumento"}},
      },
      {"IdTercero"},
  };
}

// The outgoing queue the synchronizer sends. Campo1..Campo40 were 100
// characters wide before the upgrade, which widens them and adds Campo41..100.
TablePlan comunicaciones() {
  TablePlan t{
      "comunicaciones",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Servicio", "LONG"),
          col("Tabla", "LONG"),
          col("Origen", "VARCHAR(50)"),
          col("Destino", "VARCHAR(50)"),
          col("Funcion", "VARCHAR(5)"),
          col("Enviado", "YESNO"),
      },
      {},
      {},
  };
  for (int n = 1; n <= 100; ++n) {
    std::string name = "Campo" + std::to_string(n);
    t.columns.push_back(n <= 40 ? retyped(name, "VARCHAR(100)", "VARCHAR(250)") : added(name, "VARCHAR(250)"));
  }
  return t;
}

// Branch list of the customer, filled by the synchronizer.
TablePlan sucyagen() {
  return {
      "SucYAgen",
      true,
      true,
      {
          col("idCliente", "VARCHAR(50)"),
          col("idSyA", "VARCHAR(15)"),
          col("Nombre", "VARCHAR(200)"),
          col("Direccion", "VARCHAR(250)"),
          col("Telefono", "VARCHAR(50)"),
      },
      {
          {{"idCliente"}},
      },
      {},
  };
}

// Category panel: a code tree with no key; codes may repeat.
TablePlan puab() {
  return {
      "PuAB",
      true,
      true,
      {
          col("Codigo", "VARCHAR(5)"),
          col("Nombre", "VARCHAR(250)"),
          added("Img", "LONG"),
      },
      {},
      {},
  };
}

// Attendance of employees; the console selects it by Fecha.
TablePlan program() {
  return {
      "program",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("IdTercero", "LONG"),
          col("Nombre", "VARCHAR(200)"),
          col("Fecha", "DATETIME"),
          col("HoraEntrada", "DATETIME"),
          col("HoraSalida", "DATETIME"),
      },
      {
          {{"Fecha"}},
      },
      {},
  };
}

// Reservations. "fecha Reserva" has a blank in its name and is always written
// in brackets; the upgrade appends the rest in the order it adds them.
TablePlan reservas() {
  return {
      "reservas",
      true,
      true,
      {
          col("IdCodigo", "COUNTER"),
          col("Nombre", "VARCHAR(200)"),
          col("idTercero", "LONG"),
          col("fecha Reserva", "DATETIME"),
          added("Responsable", "VARCHAR(250)"),
          added("email", "VARCHAR(250)"),
          added("idReservaWeb", "VARCHAR(20)"),
          added("idPago", "VARCHAR(20)"),
          added("Duracion", "SINGLE"),
          added("Documento", "VARCHAR(50)"),
          added("TipoDocumento", "VARCHAR(10)"),
      },
      {
          {{"fecha Reserva"}},
          {{"idTercero"}},
      },
      {},
  };
}

// Work table of reservation payments, created by the upgrade.
TablePlan aux_abonos_reservas() {
  return {
      "AuxAbonosReservas",
      false,
      true,
      {
          added("Fecha", "VARCHAR(20)"),
          added("Nombre", "VARCHAR(200)"),
          added("Mesa", "VARCHAR(200)"),
          added("Estado", "VARCHAR(200)"),
          added("idfactura", "LONG"),
          added("Valor", "SINGLE"),
          added("Especie", "VARCHAR(50)"),
      },
      {},
      {},
  };
}

// Customer ratings, created by the upgrade (and re-created by its own button).
TablePlan calificacion() {
  TablePlan t{
      "calificacion",
      false,
      true,
      {
          added("Id", "COUNTER"),
          added("Email", "VARCHAR(100)"),
          added("ws", "VARCHAR(45)"),
          added("Nombre", "VARCHAR(200)"),
          added("Comentarios", "VARCHAR(250)"),
          added("Fecha", "DATETIME"),
          added("Registra", "VARCHAR(200)"),
          added("idSyA", "VARCHAR(15)"),
      },
      {
          {{"Fecha"}},
      },
      {},
  };
  for (int n = 1; n <= 10; ++n) t.columns.push_back(added("Item" + std::to_string(n), "LONG"));
  for (int n = 1; n <= 4; ++n) t.columns.push_back(added("opinion" + std::to_string(n), "VARCHAR(250)"));
  t.columns.push_back(added("idFactura", "LONG"));
  return t;
}

// Promotions, created by the upgrade.
TablePlan promociones() {
  return {
      "Promociones",
      false,
      true,
      {
          added("Id", "COUNTER"),
          added("promocion", "VARCHAR(200)"),
          added("condicion", "VARCHAR(200)"),
          added("horaInicial", "DATETIME"),
          added("horaFinal", "DATETIME"),
          added("valor", "DOUBLE"),
      },
      {},
      {},
  };
}

// Tables and zones of the dining room; emptied whole by the clean-up.
TablePlan mesas() {
  return {
      "mesas",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Mesa", "VARCHAR(50)"),
          col("Zona", "VARCHAR(50)"),
          col("Puestos", "SMALLINT"),
          col("Estado", "VARCHAR(50)"),
      },
      {},
      {},
  };
}

TablePlan zonas() {
  return {
      "zonas",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Zona", "VARCHAR(50)"),
      },
      {},
      {},
  };
}

// Cash handed over and received during the day; emptied whole by the clean-up.
TablePlan entrefectivo() {
  return {
      "entrefectivo",
      true,
      true,
      {
          col("ID", "COUNTER"),
          col("Fecha", "DATETIME"),
          col("Hora", "DATETIME"),
          col("Concepto", "VARCHAR(100)"),
          col("Valor", "DOUBLE"),
          col("Usuario", "VARCHAR(50)"),
          col("Detalle", "VARCHAR(255)"),
      },
      {
          {{"Fecha"}},
      },
      {},
  };
}

}  // namespace

std::vector<TablePlan> system_tables() {
  return {xx0100(),  funciones(), acceso_funcion(),      accesos(),      preferencias_x(),
          pw(),      terceros(),  comunicaciones(),      sucyagen(),     puab(),
          program(), reservas(),  aux_abonos_reservas(), calificacion(), promociones(),
          mesas(),   zonas(),     entrefectivo()};
}

}  // namespace mantora::posdb::detail
