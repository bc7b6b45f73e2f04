import React from 'react';
import { createRoot } from 'react-dom/client';
import './styles.css';
import { startBackgroundMesh } from './mesh.js';
import { ToastProvider } from './toast.jsx';
import { VaultApp } from './VaultApp.jsx';

startBackgroundMesh();

createRoot(document.getElementById('root')).render(
  <React.StrictMode>
    <ToastProvider>
      <VaultApp />
    </ToastProvider>
  </React.StrictMode>,
);
