-- Texts of the sea scene in English (1) and Spanish (2): the warnings at the limits of the
-- exercise area and off the coast, and the views' return button, filled by scan (a backslash and n would break the line).

INSERT INTO Labels (Key, IdLanguage, Text) VALUES
    ('LimitWarninglbl', 1, 'LEAVING THE EXERCISE AREA - TURN BACK'),
    ('LimitWarninglbl', 2, 'SALIENDO DE LA ZONA DE PRÁCTICAS - VIRE EN REDONDO'),
    ('TerrainWarninglbl', 1, 'LAND AHEAD - KEEP OFF THE COAST'),
    ('TerrainWarninglbl', 2, 'TIERRA A PROA - MANTÉNGASE ALEJADO DE LA COSTA'),
    ('ReturnViewlbl', 1, '◀  BACK'),
    ('ReturnViewlbl', 2, '◀  VOLVER');
